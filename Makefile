# The two commands: `make run` and `make test`. Everything else is a detail.
BUILD ?= build
JOBS ?= $(shell nproc)
DEVICE ?= emu://admin:admin@nvr/
TOUR ?= out/tour
CMAKE_FLAGS ?=
# Compile caches stay valid across checkouts in other folders (CI clones afresh), and take
# units built with precompiled headers too.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime
GENERATOR ?= Ninja

.PHONY: all deps configure build run test tour sanitize bench build-time clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G "$(GENERATOR)" $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/bin/remote-config-demo --device "$(DEVICE)"; \
	else \
	  echo "No display: writing the page tour instead."; \
	  QT_QPA_PLATFORM=offscreen $(BUILD)/bin/remote-config-demo --device "$(DEVICE)" --tour $(abspath $(TOUR)) && \
	  echo "Pictures: $(abspath $(TOUR))/index.html"; \
	fi

tour: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/remote-config-demo --device "$(DEVICE)" --tour $(abspath $(TOUR))
	@echo "Pictures: $(abspath $(TOUR))/index.html"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

sanitize: deps
	cmake -S . -B build-sanitize -G "$(GENERATOR)" -DRC_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

# Page timings per device and the instruction count of one full walk; see bench/README.md.
bench: build
	bash bench/run-bench.sh $(BUILD)

# The cold build (no compile cache) and the rebuild after touching one page; see bench/README.md.
build-time: deps
	CMAKE_GENERATOR="$(GENERATOR)" bash scripts/build-time.sh build-time $(JOBS)

clean:
	rm -rf $(BUILD) build-sanitize build-time out

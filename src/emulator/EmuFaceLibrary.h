#pragma once

#include "emulator/EmuCommands.h"

// The face libraries of the emulated device, reached through the face-search calls: up to four
// libraries with unique names, the pictures with their persons, searches over every criterion,
// and modelling as a job on the device clock.
//
// Profile: "faceLibraries": {"versionFlag": 0 (the models want rebuilding), "modelMs": time to
// model one picture, "libraries": [{"id", "name", "people": N generated persons, "failModeling":
// [1-based positions of pictures whose modelling fails], "persons": [{"name", "sex", "birthday":
// "yyyy-MM-dd", "province", "city", "certificateType", "certificateNumber", "contact",
// "modelState"}]}]}. A device without it has no libraries yet.
namespace Emu {

QVector<CommandRow> faceLibraryRows();

// The right a change of the libraries needs.
constexpr int FaceLibraryRight = 24;
// How long one picture takes to model when the profile does not say.
constexpr int DefaultFaceModelMs = 100;
// Pictures a library holds at most.
constexpr int MaxFacePicturesPerLibrary = 1000;

// A small JPEG face picture for generated persons and for tests.
QByteArray facePicture(int seed, int width = 96, int height = 120);

} // namespace Emu

#pragma once

// The most channels the shared editors lay out. Channel counts come from the device, so they are
// bounded before any widget is built for them.
constexpr int kMaxEditorChannels = 256;

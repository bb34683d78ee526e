#pragma once

#include "emulator/EmuCommands.h"

// Face analysis on an emulated device, through the web interface: the streams each channel
// feeds it (a channel switched on starts for a while before it runs or fails), face snapshots
// cut from a channel's live picture, and the text and upload settings of each channel's face
// snapshots with their count.
//
// Profile: "faceDetection": {"videoMask", "pictureMask" (the channels feeding each stream),
// "failing" (0-based channels whose streams fail), "startMs" (how long a stream starts, 4000 by
// default), "capacity" (streams the analysis takes at full use, 8 by default), "noFace"
// (channels whose live picture shows no face: their snapshots fail), "snapCount" (the first
// channel's snapshot count)}.
namespace Emu {

// The right reading and changing face analysis needs (smart settings).
constexpr int FaceDetectionRight = 26;
constexpr int DefaultFaceStreamStartMs = 4000;

QVector<CommandRow> faceDetectionRows();

} // namespace Emu

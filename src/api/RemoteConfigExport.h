#pragma once

// The module hides every symbol but its published entry points.
#define RC_EXPORT __attribute__((visibility("default")))

#pragma once

// The SDK's base services: texts, addresses, time, threads, locks, lists, signals, debug output.
#include "sdk/ZRErrors.h"
#include "sdk/ZRTypes.h"
#include "sdk/base/CZRList.h"
#include "sdk/base/CZRMutex.h"
#include "sdk/base/CZRString.h"
#include "sdk/base/CZRThread.h"
#include "sdk/base/CZRTime.h"
#include "sdk/base/CZRUrl.h"
#include "sdk/base/IZRSignal.h"
#include "sdk/base/ZRUtil.h"

#pragma once

// The configuration value classes passed to ZRDeviceIoControl.
#include "sdk/config/CZRAbilityFunctionOption.h"
#include "sdk/config/CZRAlarmRegionCfg.h"
#include "sdk/config/CZRAlarmLinkCfg.h"
#include "sdk/config/CZRAlarmCfg.h"
#include "sdk/config/CZRLightDeterCfg.h"
#include "sdk/config/CZRMotionFilterCfg.h"
#include "sdk/config/CZRDeviceInfo.h"
#include "sdk/config/CZRFishEyeChnShow.h"
#include "sdk/config/CZRGroupInfo.h"
#include "sdk/config/CZRRightInfo.h"
#include "sdk/config/CZRSmartCheck.h"
#include "sdk/config/CZRUrlInfo.h"
#include "sdk/config/CZRUserAccount.h"
#include "sdk/config/CZRUserAuth.h"
#include "sdk/config/CZRUserInfo.h"
#include "sdk/config/IZRConfig.h"

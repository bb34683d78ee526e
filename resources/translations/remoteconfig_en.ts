<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>AccessControlCfg</name>
        <message>
            <source>K6352_RestrictedType</source>
            <translation>Restricted Type</translation>
        </message>
        <message>
            <source>K6251_IPBlocked</source>
            <translation>IP Blocked</translation>
        </message>
        <message>
            <source>K4552_HvIP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>K6228_AddIP</source>
            <translation>Add IP</translation>
        </message>
        <message>
            <source>K6239_DeleteIP</source>
            <translation>Delete IP</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6350_BlockedSites</source>
            <translation>Blocklist</translation>
        </message>
        <message>
            <source>K6351_TrustedSites</source>
            <translation>Allowlist</translation>
        </message>
        <message>
            <source>K6354_IPAllowed</source>
            <translation>Allowed IP</translation>
        </message>
        <message>
            <source>K6424_IPAddressIllegal</source>
            <translation>The IP address is invalid.</translation>
        </message>
        <message>
            <source>K6353_IPIsFull</source>
            <translation>The address list is full.</translation>
        </message>
        <message>
            <source>K9720_AddressInList</source>
            <translation>The address is already in the list.</translation>
        </message>
        <message>
            <source>K9472_TrustedListInForce</source>
            <translation>Only the addresses in the trusted list will reach the device. If the address of this computer is not in it, this session is shut out. Save the list?</translation>
        </message>
        <message>
            <source>K4604_LbWarning</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>AlarmEventPage</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K9707_Sensitivity</source>
            <translation>Sensitivity</translation>
        </message>
        <message>
            <source>K9706_Linkage</source>
            <translation>Alarm Linkage</translation>
        </message>
        <message>
            <source>K6063_AlarmOut</source>
            <translation>Alarm Output</translation>
        </message>
        <message>
            <source>K9701_Delay</source>
            <translation>Delay</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K6201_RecordChannel</source>
            <translation>Record Channels</translation>
        </message>
        <message>
            <source>K2643_Patrol</source>
            <translation>Tour</translation>
        </message>
        <message>
            <source>K3540_Snapshot</source>
            <translation>Snapshot</translation>
        </message>
        <message>
            <source>K6211_PTZAct</source>
            <translation>PTZ Action</translation>
        </message>
        <message>
            <source>K9702_Setting</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>K9703_ScreenTip</source>
            <translation>On-Screen Message</translation>
        </message>
        <message>
            <source>K6044_Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>K9704_Buzzer</source>
            <translation>Buzzer</translation>
        </message>
        <message>
            <source>K2852_Buzzer_Alarm_Time</source>
            <translation>Buzzer Duration</translation>
        </message>
        <message>
            <source>K9705_SmartLight</source>
            <translation>Smart Light</translation>
        </message>
        <message>
            <source>K3114_SnapInterval</source>
            <translation>Snapshot Interval</translation>
        </message>
        <message>
            <source>K6199_Schedule</source>
            <translation>Schedule</translation>
        </message>
        <message>
            <source>K6323_CopyToOtherChannel</source>
            <translation>Copy to Other Channels</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K3550_Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>K6288_Lowest</source>
            <translation>Lowest</translation>
        </message>
        <message>
            <source>K6289_Lower</source>
            <translation>Lower</translation>
        </message>
        <message>
            <source>K0037_Middle</source>
            <translation>Middle</translation>
        </message>
        <message>
            <source>K6290_High</source>
            <translation>High</translation>
        </message>
        <message>
            <source>K6291_Higher</source>
            <translation>Higher</translation>
        </message>
        <message>
            <source>K6292_Highest</source>
            <translation>Highest</translation>
        </message>
        <message>
            <source>K0623_Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K6327_NormalOpen</source>
            <translation>Normally Open</translation>
        </message>
        <message>
            <source>K6328_NormalClose</source>
            <translation>Normally Closed</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K8657_OperateFailed</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K9204_DefaultsShown</source>
            <translation>The factory settings are shown. Save to apply them.</translation>
        </message>
        <message>
            <source>K6392_ActionAlarmTip</source>
            <translation>Select at least one alarm output.</translation>
        </message>
        <message>
            <source>K6389_ActionRecordTip</source>
            <translation>Select at least one recording channel.</translation>
        </message>
        <message>
            <source>K6391_ActionTourTip</source>
            <translation>Select at least one tour channel.</translation>
        </message>
        <message>
            <source>K6390_ActionSnapTip</source>
            <translation>Select at least one snapshot channel.</translation>
        </message>
    </context>
    <context>
        <name>BonjourCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6419_ServerName</source>
            <translation>Server Name</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6638_CannotBeNull</source>
            <translation>Cannot be empty.</translation>
        </message>
    </context>
    <context>
        <name>CVBSCfg</name>
        <message>
            <source>K6597_AuxiliaryOutput</source>
            <translation>Auxiliary Output</translation>
        </message>
        <message>
            <source>K6596_SinglePicture</source>
            <translation>Single Picture</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K6253_Interval</source>
            <translation>Interval</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>ChannelDrawingPage</name>
        <message>
            <source>K9151_ChannelPageNotOffered</source>
            <translation>This channel does not offer these settings.</translation>
        </message>
    </context>
    <context>
        <name>ChannelImageCfg</name>
        <message>
            <source>K8402_PictureGroup</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>K8403_ExposureGroup</source>
            <translation>Exposure</translation>
        </message>
        <message>
            <source>K8404_BacklightGroup</source>
            <translation>Backlight and WDR</translation>
        </message>
        <message>
            <source>K8405_WhiteBalanceGroup</source>
            <translation>White Balance</translation>
        </message>
        <message>
            <source>K8406_DayNightGroup</source>
            <translation>Day/Night Switch</translation>
        </message>
        <message>
            <source>K8407_FillLightGroup</source>
            <translation>Fill Light</translation>
        </message>
        <message>
            <source>K8408_VideoGroup</source>
            <translation>Video Adjustment</translation>
        </message>
        <message>
            <source>K8409_EnhanceGroup</source>
            <translation>Image Enhancement</translation>
        </message>
        <message>
            <source>K6337_Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>K6437_Regular</source>
            <translation>Regular</translation>
        </message>
        <message>
            <source>K8532_GeneralDayNight</source>
            <translation>Day/Night (General)</translation>
        </message>
        <message>
            <source>K0070_Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>K6233_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>K8606_SmartIllumination</source>
            <translation>Smart Illumination</translation>
        </message>
        <message>
            <source>K8050_Highbeambrightness</source>
            <translation>High Beam Brightness</translation>
        </message>
        <message>
            <source>K8436_ShortBeam</source>
            <translation>Short Beam Brightness</translation>
        </message>
        <message>
            <source>K6414_ExposureMode</source>
            <translation>Exposure Mode</translation>
        </message>
        <message>
            <source>K6406_Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>K6407_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>K6463_ExposureTime</source>
            <translation>Exposure Time</translation>
        </message>
        <message>
            <source>K8410_AntiFlicker</source>
            <translation>Anti-flicker</translation>
        </message>
        <message>
            <source>K8600_Outdoor</source>
            <translation>Outdoor</translation>
        </message>
        <message>
            <source>K6813_LPRNight</source>
            <translation>License Plate (Night)</translation>
        </message>
        <message>
            <source>K6604_LPRDay</source>
            <translation>License Plate (Day)</translation>
        </message>
        <message>
            <source>K8411_Iris</source>
            <translation>Iris</translation>
        </message>
        <message>
            <source>K8641_Fixed</source>
            <translation>Fixed</translation>
        </message>
        <message>
            <source>K6420_BacklightMode</source>
            <translation>Backlight Mode</translation>
        </message>
        <message>
            <source>K6644_BLC</source>
            <translation>BLC</translation>
        </message>
        <message>
            <source>K6643_HLC</source>
            <translation>HLC</translation>
        </message>
        <message>
            <source>K6413_WDR</source>
            <translation>WDR</translation>
        </message>
        <message>
            <source>K4523_BtnStartServer</source>
            <translation>Start Server</translation>
        </message>
        <message>
            <source>K6563_DWDR</source>
            <translation>DWDR</translation>
        </message>
        <message>
            <source>K6421_WDR</source>
            <translation>WDR</translation>
        </message>
        <message>
            <source>info_log.camera_wb</source>
            <translation>Camera White Balance</translation>
        </message>
        <message>
            <source>K6736_Lock</source>
            <translation>Lock</translation>
        </message>
        <message>
            <source>K8412_DayNightSwitch</source>
            <translation>Day/Night Mode</translation>
        </message>
        <message>
            <source>K6454_ColorON</source>
            <translation>Color On</translation>
        </message>
        <message>
            <source>K6455_ColorOFF</source>
            <translation>Color Off</translation>
        </message>
        <message>
            <source>K6474_SwitchType</source>
            <translation>Switch Type</translation>
        </message>
        <message>
            <source>K6471_AutomaticallySwitch</source>
            <translation>Automatic Switch</translation>
        </message>
        <message>
            <source>K6472_IRSynchronousSwitch</source>
            <translation>IR Synchronous Switch</translation>
        </message>
        <message>
            <source>K8709_OperatingMode</source>
            <translation>Operating Mode</translation>
        </message>
        <message>
            <source>K8710_IRMode</source>
            <translation>IR Mode</translation>
        </message>
        <message>
            <source>K8711_WarmLightMode</source>
            <translation>Warm Light Mode</translation>
        </message>
        <message>
            <source>K8605_IRLight</source>
            <translation>IR Light</translation>
        </message>
        <message>
            <source>K8054_WarmLight</source>
            <translation>Warm Light</translation>
        </message>
        <message>
            <source>K8603_Illumination</source>
            <translation>Illumination</translation>
        </message>
        <message>
            <source>K9714_SecondLightMode</source>
            <translation>Second Light Operating Mode</translation>
        </message>
        <message>
            <source>K9715_SecondLightPreventExp</source>
            <translation>Second Light Over-Exposure Prevention</translation>
        </message>
        <message>
            <source>K7019_Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>K8052_PreventExcessiveLightFilling</source>
            <translation>Prevent Overexposure</translation>
        </message>
        <message>
            <source>K8434_SmartLight</source>
            <translation>Smart Light</translation>
        </message>
        <message>
            <source>K8413_Mirror</source>
            <translation>Mirror</translation>
        </message>
        <message>
            <source>K6468_UpDown</source>
            <translation>Flip</translation>
        </message>
        <message>
            <source>K6469_LeftRight</source>
            <translation>Mirror</translation>
        </message>
        <message>
            <source>K6470_Centre</source>
            <translation>Center</translation>
        </message>
        <message>
            <source>K6466_Rotate</source>
            <translation>Rotate</translation>
        </message>
        <message>
            <source>K8414_Rotate90</source>
            <translation>90°</translation>
        </message>
        <message>
            <source>K8415_Rotate180</source>
            <translation>180°</translation>
        </message>
        <message>
            <source>K8416_Rotate270</source>
            <translation>270°</translation>
        </message>
        <message>
            <source>K6735_VideoInputMode</source>
            <translation>Video Input Mode</translation>
        </message>
        <message>
            <source>K6464_NRLevel</source>
            <translation>Noise Reduction Level</translation>
        </message>
        <message>
            <source>K9713_NoiseReduction</source>
            <translation>Noise Reduction</translation>
        </message>
        <message>
            <source>K6483_Defog</source>
            <translation>Defog</translation>
        </message>
        <message>
            <source>K8571_EIS</source>
            <translation>EIS</translation>
        </message>
        <message>
            <source>K4507_Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>K8417_Brightness</source>
            <translation>Brightness</translation>
        </message>
        <message>
            <source>K8418_Contrast</source>
            <translation>Contrast</translation>
        </message>
        <message>
            <source>K8419_Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>K8420_Hue</source>
            <translation>Hue</translation>
        </message>
        <message>
            <source>K8421_Sharpness</source>
            <translation>Sharpness</translation>
        </message>
        <message>
            <source>K8422_Gain</source>
            <translation>Gain</translation>
        </message>
        <message>
            <source>K8423_ExposureCompensation</source>
            <translation>Exposure Compensation</translation>
        </message>
        <message>
            <source>K8424_IrisLevel</source>
            <translation>Iris Level</translation>
        </message>
        <message>
            <source>K8425_BacklightLevel</source>
            <translation>Backlight Level</translation>
        </message>
        <message>
            <source>K8426_WdrUpperLimit</source>
            <translation>WDR Level</translation>
        </message>
        <message>
            <source>K8427_RedGain</source>
            <translation>Red Gain</translation>
        </message>
        <message>
            <source>K8428_BlueGain</source>
            <translation>Blue Gain</translation>
        </message>
        <message>
            <source>K6249_Sensitivity</source>
            <translation>Sensitivity</translation>
        </message>
        <message>
            <source>K8429_FilterTime</source>
            <translation>Filter Time (s)</translation>
        </message>
        <message>
            <source>K8430_FillLightLevel</source>
            <translation>Fill Light Level</translation>
        </message>
        <message>
            <source>K8435_NearLightLevel</source>
            <translation>Near Light Level</translation>
        </message>
        <message>
            <source>K8051_Shortlight brig</source>
            <translation>Low Beam Brightness</translation>
        </message>
        <message>
            <source>K8438_IlluminatorDelay</source>
            <translation>Illuminator Delay (s)</translation>
        </message>
        <message>
            <source>K8437_SmartLightLevel</source>
            <translation>Smart Light Level</translation>
        </message>
        <message>
            <source>K8431_DefogLevel</source>
            <translation>Defog Level</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6473_DayNight</source>
            <translation>Day/Night</translation>
        </message>
        <message>
            <source>K8439_DayPeriod</source>
            <translation>Day Period</translation>
        </message>
        <message>
            <source>K6590_Day</source>
            <translation>Day</translation>
        </message>
        <message>
            <source>K8432_Night</source>
            <translation>Night</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K6321_Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>K6438_Period1</source>
            <translation>Period 1</translation>
        </message>
        <message>
            <source>K6439_Period2</source>
            <translation>Period 2</translation>
        </message>
        <message>
            <source>K8440_ColourPeriod</source>
            <translation>Colour Period</translation>
        </message>
        <message>
            <source>K8441_PeriodTime</source>
            <translation>Period Time</translation>
        </message>
        <message>
            <source>K8443_AreaDefault</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>K8444_AreaDrawn</source>
            <translation>Drawn</translation>
        </message>
        <message>
            <source>K8442_BacklightArea</source>
            <translation>Back-light Area</translation>
        </message>
        <message>
            <source>K8446_Left</source>
            <translation>Left</translation>
        </message>
        <message>
            <source>K8447_Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <source>K8445_LightPosition</source>
            <translation>Light Position</translation>
        </message>
        <message>
            <source>K9716_IrLightPosition</source>
            <translation>Infrared Light Position</translation>
        </message>
        <message>
            <source>K9717_IlluminatorDelaySeconds</source>
            <translation>Illuminator Delay (s)</translation>
        </message>
        <message>
            <source>Note: Exposure Mode select Manual, Iris Mode will be Fixed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K9702_Setting</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K8433_ImageNotOffered</source>
            <translation>This channel has no image settings.</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
        <message>
            <source>K0804_Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>K6738_PleaseTrunkDownVideoInputMode</source>
            <translation>Please lower the video input mode first.</translation>
        </message>
        <message>
            <source>K4604_LbWarning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>K8594_WDRTip</source>
            <translation>WDR conflicts with the current exposure settings. Continue?</translation>
        </message>
        <message>
            <source>K8601_ExpTip</source>
            <translation>This exposure mode conflicts with the current settings.</translation>
        </message>
        <message>
            <source>K8448_DrawBacklightArea</source>
            <translation>Drag on the picture to draw the back-light area.</translation>
        </message>
    </context>
    <context>
        <name>ChannelImageStitching</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K9160_ImageStitching</source>
            <translation>Image Stitching</translation>
        </message>
        <message>
            <source>K9161_StitchingDistance</source>
            <translation>Stitching distance</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K9151_ChannelPageNotOffered</source>
            <translation>This channel does not offer these settings.</translation>
        </message>
    </context>
    <context>
        <name>ChannelList</name>
        <message>
            <source>K6033_Network</source>
            <translation>Network</translation>
        </message>
    </context>
    <context>
        <name>ChannelMode</name>
        <message>
            <source>K3511_Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>K6033_Network</source>
            <translation>Network</translation>
        </message>
        <message>
            <source>K6283_MaximumNumberOfPreview</source>
            <translation>Maximum Preview Channels</translation>
        </message>
        <message>
            <source>K6282_PlaybackChannel</source>
            <translation>Playback Channel</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6790_SettingRestartTip</source>
            <translation>The device restarts to apply this setting. Continue?</translation>
        </message>
    </context>
    <context>
        <name>ChannelModeCfgEx</name>
        <message>
            <source>ugm_authdisp.ChannelType</source>
            <translation>Channel Mode</translation>
        </message>
        <message>
            <source>ugm_authdisp.DeviceMode</source>
            <translation>Device Mode</translation>
        </message>
        <message>
            <source>K6640_RecordingInHighPriority</source>
            <translation>Recording in High Priority</translation>
        </message>
        <message>
            <source>K9120_RecordFirstInfo</source>
            <translation>Recording keeps its full frame rate; fewer channels can be played back at once.</translation>
        </message>
        <message>
            <source>K6639_PlaybackInHighPriority</source>
            <translation>Playback in High Priority</translation>
        </message>
        <message>
            <source>K9121_PlaybackFirstInfo</source>
            <translation>More channels can be played back at once; recording may use a lower frame rate.</translation>
        </message>
        <message>
            <source>K6662_ChannelSettings</source>
            <translation>Channel Settings</translation>
        </message>
        <message>
            <source>K6641_AHDTVICVICameraTip</source>
            <translation>AHD/TVI/CVI: HD analog cameras.</translation>
        </message>
        <message>
            <source>K6663_ProtocolSettings</source>
            <translation>Protocol Settings</translation>
        </message>
        <message>
            <source>K6642_AHDTVICVIAnalogCameraTip</source>
            <translation>AHD/TVI/CVI/Analog: HD and standard analog cameras.</translation>
        </message>
        <message>
            <source>K6720_SmartChannel</source>
            <translation>Smart Channel</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K6754_FaceDetectionChannel</source>
            <translation>Face Detection Channel</translation>
        </message>
        <message>
            <source>K6780_HumanBodyChannel</source>
            <translation>Human Body Detection Channel</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K9122_SmartChannelMax</source>
            <translation>At most %1 analog channels can run this function.</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
        <message>
            <source>K6815_changeDevModeTip</source>
            <translation>Changing the device mode restarts the device. Continue?</translation>
        </message>
        <message>
            <source>K4552_HvIP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>K9124_NoVideoInput</source>
            <translation>None</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K8609_EnableExtraIPChnTip</source>
            <translation>Using this channel as an IP channel takes effect after the device restarts.</translation>
        </message>
        <message>
            <source>K6794_DeviceRebootTip</source>
            <translation>The device restarts to apply this setting. Continue?</translation>
        </message>
        <message>
            <source>K6113_NeedRestartDevice</source>
            <translation>This change restarts the device. Continue?</translation>
        </message>
        <message>
            <source>K8610_EnableFaceChnTip</source>
            <translation>The face channel takes effect after the device restarts.</translation>
        </message>
        <message>
            <source>K9123_SmartSaveFailed</source>
            <translation>Save failed for: %1.</translation>
        </message>
    </context>
    <context>
        <name>ChannelOSDCfg</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K3725_ChnName</source>
            <translation>Channel Name</translation>
        </message>
        <message>
            <source>K6226_ChannelTitle</source>
            <translation>Channel Title</translation>
        </message>
        <message>
            <source>K6236_TimeTitle</source>
            <translation>Time Title</translation>
        </message>
        <message>
            <source>K9153_DragTitlesHint</source>
            <translation>Drag a title on the picture to place it.</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
    </context>
    <context>
        <name>ChannelRecordControl</name>
        <message>
            <source>K6199_Schedule</source>
            <translation>Schedule</translation>
        </message>
        <message>
            <source>K6233_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>K6203_Stop</source>
            <translation>Stop</translation>
        </message>
    </context>
    <context>
        <name>ChannelSetting</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K8901_AddMode</source>
            <translation>Adding Mode</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6274_IPAddress</source>
            <translation>IP Address</translation>
        </message>
        <message>
            <source>K4512_LbPort</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>K6219_Protocol</source>
            <translation>Protocol</translation>
        </message>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K8902_RemoteChannel</source>
            <translation>Remote Channel</translation>
        </message>
        <message>
            <source>K0435_MainStream</source>
            <translation>Main Stream</translation>
        </message>
        <message>
            <source>K0436_SubStream</source>
            <translation>Substream</translation>
        </message>
        <message>
            <source>K6435_SynchroTime</source>
            <translation>Time Synchronization</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K6777_BandwidthInUsed</source>
            <translation>Incoming Bandwidth Used</translation>
        </message>
        <message>
            <source>K6778_BandwidthOutUsed</source>
            <translation>Outgoing Bandwidth Used</translation>
        </message>
        <message>
            <source>K8660_FreeBandwidthOut</source>
            <translation>Free Bandwidth Out</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>K6498_ClearAll</source>
            <translation>Clear All</translation>
        </message>
        <message>
            <source>K6433_DeviceList</source>
            <translation>Device List</translation>
        </message>
        <message>
            <source>K0020_Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>K6559_AutomaticIP</source>
            <translation>Obtain IP Automatically</translation>
        </message>
        <message>
            <source>K6567_QuickSet</source>
            <translation>Quick Set</translation>
        </message>
        <message>
            <source>K0007_Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6405_Model</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>K6000_MACAddress</source>
            <translation>MAC Address</translation>
        </message>
        <message>
            <source>K8910_Interface</source>
            <translation>Interface</translation>
        </message>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K6499_UPNP</source>
            <translation>UPnP</translation>
        </message>
        <message>
            <source>K6233_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>K8911_Mbps</source>
            <translation>%1 Mbps</translation>
        </message>
        <message>
            <source>K6204_Disable</source>
            <translation>Disabled</translation>
        </message>
        <message>
            <source>K6297_UTC</source>
            <translation>UTC</translation>
        </message>
        <message>
            <source>K3511_Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>K6298_UTCZone</source>
            <translation>UTC Time Zone</translation>
        </message>
        <message>
            <source>K8903_RemoteChannelInvalid</source>
            <translation>The remote channel number must be 1 or more.</translation>
        </message>
        <message>
            <source>K8904_DeleteChannelTip</source>
            <translation>Remove the camera from this channel?</translation>
        </message>
        <message>
            <source>K8905_ClearAllTip</source>
            <translation>This removes the cameras from all IP channels. Continue?</translation>
        </message>
        <message>
            <source>K8908_SearchFailed</source>
            <translation>The search for cameras failed.</translation>
        </message>
        <message>
            <source>K6730_FishEye</source>
            <translation>Fisheye</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K8907_SearchFirst</source>
            <translation>No camera is listed. Search for cameras first.</translation>
        </message>
        <message>
            <source>K8906_AutoIpTip</source>
            <translation>Give the %1 listed camera(s) addresses in the recorder's network? Cameras already in it keep their addresses.</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6403_OperationSuccess</source>
            <translation>Operation succeeded.</translation>
        </message>
        <message>
            <source>K6602_PleaseSelectADevice</source>
            <translation>Please select a device.</translation>
        </message>
        <message>
            <source>K8909_QuickSetNoFreeChannel</source>
            <translation>%1 camera(s) were not added: no free channel is left.</translation>
        </message>
    </context>
    <context>
        <name>CloudCfg</name>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K6551_Bind</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>K3526_SerialNumber</source>
            <translation>Serial Number</translation>
        </message>
        <message>
            <source>K9103_ScanToBind</source>
            <translation>Scan the code with the mobile app to bind this device to your account.</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K6217_Connected</source>
            <translation>Connected</translation>
        </message>
        <message>
            <source>K6303_NotConnected</source>
            <translation>Not Connected</translation>
        </message>
        <message>
            <source>K9101_CloudBound</source>
            <translation>Bound to an account</translation>
        </message>
        <message>
            <source>K9102_CloudUnbound</source>
            <translation>Not bound</translation>
        </message>
    </context>
    <context>
        <name>CloudStorage</name>
        <message>
            <source>K6540_CloudType</source>
            <translation>Cloud Type</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K0474_Operattion</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>K6549_Bind</source>
            <translation>Bind</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6543_UploadType</source>
            <translation>Upload Type</translation>
        </message>
        <message>
            <source>K5015_Pic</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>K6240_Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>K3504_Event</source>
            <translation>Event</translation>
        </message>
        <message>
            <source>K6320_Record</source>
            <translation>Recording</translation>
        </message>
        <message>
            <source>K0435_MainStream</source>
            <translation>Main Stream</translation>
        </message>
        <message>
            <source>K6459_SubStream</source>
            <translation>Substream</translation>
        </message>
        <message>
            <source>K6542_UploadDirectory</source>
            <translation>Upload Directory</translation>
        </message>
        <message>
            <source>K6222_FileLength</source>
            <translation>File Length</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6541_Unbind</source>
            <translation>Unbind</translation>
        </message>
        <message>
            <source>K6547_Binding</source>
            <translation>Binding...</translation>
        </message>
        <message>
            <source>K6553_TheSpaceIsFilled</source>
            <translation>The cloud space is full.</translation>
        </message>
        <message>
            <source>K6014_NetAbnormity</source>
            <translation>Network error.</translation>
        </message>
        <message>
            <source>K6551_Bind</source>
            <translation>Bound</translation>
        </message>
        <message>
            <source>K6550_Remove</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6571_RemoveAnotherCloudTip</source>
            <translation>Remove the other cloud binding first.</translation>
        </message>
        <message>
            <source>K6552_AreYouSureRemoveTheCloud</source>
            <translation>Are you sure you want to remove the cloud binding?</translation>
        </message>
        <message>
            <source>K6403_OperationSuccess</source>
            <translation>Operation succeeded.</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K9051_CloudBindSaveFailed</source>
            <translation>The upload settings were saved, but the cloud binding could not be saved.</translation>
        </message>
        <message>
            <source>K9052_CloudUploadSaveFailed</source>
            <translation>The upload settings could not be saved.</translation>
        </message>
    </context>
    <context>
        <name>CommonWidget</name>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K4604_LbWarning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K0646_SaveSuccess</source>
            <translation>Saved successfully.</translation>
        </message>
        <message>
            <source>K0645_SaveFailed</source>
            <translation>Save failed.</translation>
        </message>
    </context>
    <context>
        <name>CopySkips</name>
        <message>
            <source>K9202_CopyKeptSchedule</source>
            <translation>channels that kept their own schedule (their days hold another number of periods):</translation>
        </message>
        <message>
            <source>K9203_CopyKeptRegion</source>
            <translation>channels that kept their own detection region (their grid has another size):</translation>
        </message>
        <message>
            <source>K9201_CopiedExcept</source>
            <translation>Copied, except:</translation>
        </message>
    </context>
    <context>
        <name>CopyToChannels</name>
        <message>
            <source>K9310_CopyFailedChannels</source>
            <translation>Copying failed for these channels:</translation>
        </message>
        <message>
            <source>K6323_CopyToOtherChannel</source>
            <translation>Copy to Other Channels</translation>
        </message>
    </context>
    <context>
        <name>CreateRAID</name>
        <message>
            <source>RAID Type</source>
            <translation>RAID Type</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6763_CreateRAID</source>
            <translation>Create RAID</translation>
        </message>
        <message>
            <source>K9020_SelectRaidDisks</source>
            <translation>Select the disks of the new array.</translation>
        </message>
        <message>
            <source>K9021_RaidDiskCount</source>
            <translation>This RAID type cannot be built from the disks selected.</translation>
        </message>
    </context>
    <context>
        <name>CustomSchedule</name>
        <message>
            <source>K8606_SmartIllumination</source>
            <translation>Smart Illumination</translation>
        </message>
        <message>
            <source>K8054_WarmLight</source>
            <translation>Warm Light</translation>
        </message>
        <message>
            <source>K8605_IRLight</source>
            <translation>IR Light</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K8603_Illumination</source>
            <translation>Illumination</translation>
        </message>
    </context>
    <context>
        <name>DSTCfg</name>
        <message>
            <source>K6115_Week</source>
            <translation>Week</translation>
        </message>
        <message>
            <source>K6114_Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>K6116_Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>K6117_End</source>
            <translation>End</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6118_Jan</source>
            <translation>January</translation>
        </message>
        <message>
            <source>K6119_Feb</source>
            <translation>February</translation>
        </message>
        <message>
            <source>K6120_Mar</source>
            <translation>March</translation>
        </message>
        <message>
            <source>K6121_Apr</source>
            <translation>April</translation>
        </message>
        <message>
            <source>K6122_May</source>
            <translation>May</translation>
        </message>
        <message>
            <source>K6123_Jun</source>
            <translation>June</translation>
        </message>
        <message>
            <source>K6124_Jul</source>
            <translation>July</translation>
        </message>
        <message>
            <source>K6125_Aug</source>
            <translation>August</translation>
        </message>
        <message>
            <source>K6126_Sep</source>
            <translation>September</translation>
        </message>
        <message>
            <source>K6127_Oct</source>
            <translation>October</translation>
        </message>
        <message>
            <source>K6128_Nov</source>
            <translation>November</translation>
        </message>
        <message>
            <source>K6129_Dec</source>
            <translation>December</translation>
        </message>
        <message>
            <source>K6130_Week1st</source>
            <translation>1st Week</translation>
        </message>
        <message>
            <source>K6131_Week2nd</source>
            <translation>2nd Week</translation>
        </message>
        <message>
            <source>K6132_Week3rd</source>
            <translation>3rd Week</translation>
        </message>
        <message>
            <source>K6133_Week4st</source>
            <translation>4th Week</translation>
        </message>
        <message>
            <source>K6134_Week5st</source>
            <translation>Last Week</translation>
        </message>
        <message>
            <source>K3748_Sunday</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>K3749_Monday</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>K3750_Tuesday</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>K3751_Wednesday</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>K3752_Thursday</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>K3753_Friday</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>K3754_Saturday</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>K6094_DST</source>
            <translation>DST</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K4754_ErrMsgAboutTime</source>
            <translation>The end time must be later than the start time.</translation>
        </message>
    </context>
    <context>
        <name>DdnsCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6280_DDNSType</source>
            <translation>DDNS Type</translation>
        </message>
        <message>
            <source>K6213_DomainName</source>
            <translation>Domain Name</translation>
        </message>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K6664_DDNSTest</source>
            <translation>DDNS Test</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6488_TestFailed</source>
            <translation>Test failed.</translation>
        </message>
        <message>
            <source>K6434_DomainNameInvalid</source>
            <translation>The domain name is invalid.</translation>
        </message>
        <message>
            <source>K1003_DevUserEmpty</source>
            <translation>The device user name is empty.</translation>
        </message>
        <message>
            <source>K6457_PasswordIsNotEmpty</source>
            <translation>The password cannot be empty.</translation>
        </message>
        <message>
            <source>K6268_TestPleaseWait</source>
            <translation>Testing, please wait...</translation>
        </message>
        <message>
            <source>K9722_TestNoResult</source>
            <translation>The device gave no test result in time; the test failed.</translation>
        </message>
        <message>
            <source>K6487_TestOK</source>
            <translation>Test OK</translation>
        </message>
        <message>
            <source>K9721_TestUnknownResult</source>
            <translation>The test ended with a result the module does not know (%1).</translation>
        </message>
    </context>
    <context>
        <name>DemoWindow</name>
        <message>
            <source>Remote configuration - %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Opening %1 ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connected (callback status 1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connection failed (callback status %1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The device restarts to apply a saved setting (configReboot)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The device was told to reboot (configRebootDevice)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DialogHddCfg</name>
        <message>
            <source>K6339_Disk</source>
            <translation>Disk</translation>
        </message>
        <message>
            <source>K6500_ATTR</source>
            <translation>Attributes</translation>
        </message>
        <message>
            <source>K6503_Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>K6453_Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6505_HDDConfig</source>
            <translation>HDD Settings</translation>
        </message>
        <message>
            <source>K6370_RW</source>
            <translation>Read/Write</translation>
        </message>
        <message>
            <source>K6371_R</source>
            <translation>Read Only</translation>
        </message>
        <message>
            <source>K6372_Redundance</source>
            <translation>Redundant</translation>
        </message>
        <message>
            <source>K6178_Backup</source>
            <translation>Backup</translation>
        </message>
    </context>
    <context>
        <name>DialogWithProgressBar</name>
        <message>
            <source>K4604_LbWarning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>K2356_Fail</source>
            <translation>Failed.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K2354_Success</source>
            <translation>Succeeded.</translation>
        </message>
    </context>
    <context>
        <name>DisplayCfg</name>
        <message>
            <source>K0623_Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>K3702_Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K9104_Enabled</source>
            <translation>Enabled</translation>
        </message>
        <message>
            <source>K6204_Disable</source>
            <translation>Disabled</translation>
        </message>
    </context>
    <context>
        <name>EmailCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K2301_SMTPServer</source>
            <translation>SMTP Server</translation>
        </message>
        <message>
            <source>K4512_LbPort</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K6264_Sender</source>
            <translation>Sender</translation>
        </message>
        <message>
            <source>K6396_Receiver</source>
            <translation>Recipient</translation>
        </message>
        <message>
            <source>K2311_Subject</source>
            <translation>Subject</translation>
        </message>
        <message>
            <source>K6650_CaptureTimeInterval</source>
            <translation>Capture Time Interval</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6218_WeekDay</source>
            <translation>Weekday</translation>
        </message>
        <message>
            <source>K6216_MailTest</source>
            <translation>Test Email</translation>
        </message>
        <message>
            <source>K6268_TestPleaseWait</source>
            <translation>Testing, please wait...</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6638_CannotBeNull</source>
            <translation>Cannot be empty.</translation>
        </message>
        <message>
            <source>K8542_EmailAddressInvalid</source>
            <translation>The email address is invalid.</translation>
        </message>
        <message>
            <source>K6306_TestMessageSentSuccessfully</source>
            <translation>The test message was sent.</translation>
        </message>
        <message>
            <source>K6258_MailConnectFailed</source>
            <translation>Connecting to the mail server failed.</translation>
        </message>
        <message>
            <source>K6308_E-mailError!</source>
            <translation>Email error.</translation>
        </message>
        <message>
            <source>K6554_OtherUserTesting</source>
            <translation>Another user is testing.</translation>
        </message>
        <message>
            <source>K6307_FailedToSendTestMessage</source>
            <translation>Sending the test message failed.</translation>
        </message>
        <message>
            <source>K9722_TestNoResult</source>
            <translation>The device gave no test result in time; the test failed.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
    </context>
    <context>
        <name>EncodeSmart</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K8535_EncodeSmart</source>
            <translation>Smart Function Choice</translation>
        </message>
        <message>
            <source>K8031_Face</source>
            <translation>Face</translation>
        </message>
        <message>
            <source>K6782_HumanBody</source>
            <translation>Human Body</translation>
        </message>
        <message>
            <source>info_log.logSelStorage</source>
            <translation>Storage</translation>
        </message>
        <message>
            <source>K6466_Rotate</source>
            <translation>Rotate</translation>
        </message>
        <message>
            <source>K3509_Intelligent</source>
            <translation>Intelligent</translation>
        </message>
        <message>
            <source>WDR</source>
            <translation>WDR</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6113_NeedRestartDevice</source>
            <translation>This change restarts the device. Continue?</translation>
        </message>
    </context>
    <context>
        <name>FTPcfg</name>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6330_Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>K4512_LbPort</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>K6242_Anonymous</source>
            <translation>Anonymous</translation>
        </message>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K6212_Directory</source>
            <translation>Directory</translation>
        </message>
        <message>
            <source>K6222_FileLength</source>
            <translation>File Length</translation>
        </message>
        <message>
            <source>K6277_FTPTest</source>
            <translation>FTP Test</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6218_WeekDay</source>
            <translation>Weekday</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6377_RecordFTP</source>
            <translation>Record to FTP</translation>
        </message>
        <message>
            <source>K6378_PictureFTP</source>
            <translation>Picture to FTP</translation>
        </message>
        <message>
            <source>K6477_FilenameContainTip</source>
            <translation>A name must not contain any of these characters: \ / : * ? " &lt; &gt; |</translation>
        </message>
        <message>
            <source>K6638_CannotBeNull</source>
            <translation>Cannot be empty.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6310_FTPServerUnavailable</source>
            <translation>The FTP server is not available.</translation>
        </message>
        <message>
            <source>K6309_FTPServerAvailable</source>
            <translation>The FTP server is available.</translation>
        </message>
        <message>
            <source>K6259_ServerConnectionFails</source>
            <translation>Connecting to the server failed.</translation>
        </message>
        <message>
            <source>K6311_UserPwderror!</source>
            <translation>Wrong user name or password.</translation>
        </message>
    </context>
    <context>
        <name>FaceDatabase</name>
        <message>
            <source>K7024_FaceDatabase</source>
            <translation>Face Database</translation>
        </message>
        <message>
            <source>K6972_AddFaceDB</source>
            <translation>Add Face Database</translation>
        </message>
        <message>
            <source>K9410_RemodelTip</source>
            <translation>The face models on the device were built by an older algorithm. Model every library again to keep recognition working.</translation>
        </message>
        <message>
            <source>K6953_Remodel</source>
            <translation>Remodel</translation>
        </message>
        <message>
            <source>K3189_Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>K3177_Gender</source>
            <translation>Gender</translation>
        </message>
        <message>
            <source>K3200_ContactWay</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>K9415_ModelState</source>
            <translation>Modeling State</translation>
        </message>
        <message>
            <source>K3192_Province</source>
            <translation>Province</translation>
        </message>
        <message>
            <source>K3193_City</source>
            <translation>City</translation>
        </message>
        <message>
            <source>K3194_CertificateType</source>
            <translation>Certificate Type</translation>
        </message>
        <message>
            <source>K3199_Certificate_Number</source>
            <translation>Certificate Number</translation>
        </message>
        <message>
            <source>K3191_Birthday</source>
            <translation>Birthday</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K3211_More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>K0020_Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>K3210_Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>K6973_AddFacePicture</source>
            <translation>Add Face Picture</translation>
        </message>
        <message>
            <source>K6936_Modify</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>K0604_Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>K3723_Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>K6959_Modeling</source>
            <translation>Modeling</translation>
        </message>
        <message>
            <source>K6960_BatchModeling</source>
            <translation>Batch Modeling</translation>
        </message>
        <message>
            <source>K9431_ListView</source>
            <translation>List</translation>
        </message>
        <message>
            <source>K5015_Pic</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>K4107_PgPrevious</source>
            <translation>Previous Page</translation>
        </message>
        <message>
            <source>K4101_PgNext</source>
            <translation>Next Page</translation>
        </message>
        <message>
            <source>K9430_Go</source>
            <translation>Go</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K4602_LbTitle</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>K6968_FaceDatabaseLimited</source>
            <translation>The number of face databases has reached its limit.</translation>
        </message>
        <message>
            <source>K6969_NameAlreadyExist</source>
            <translation>The name already exists.</translation>
        </message>
        <message>
            <source>K6971_SureToDelete</source>
            <translation>Are you sure you want to delete it?</translation>
        </message>
        <message>
            <source>K6966_ModelingFail</source>
            <translation>Modeling failed.</translation>
        </message>
        <message>
            <source>K9426_TextTooLong</source>
            <translation>%1 is too long for the device.</translation>
        </message>
        <message>
            <source>K9427_BirthdayRangeInvalid</source>
            <translation>The birthday range ends before it starts.</translation>
        </message>
        <message>
            <source>K0622_NoData</source>
            <translation>No data.</translation>
        </message>
        <message>
            <source>K9421_SelectPictures</source>
            <translation>Check the pictures first.</translation>
        </message>
        <message>
            <source>K9425_SelectLibrary</source>
            <translation>Select a face library first.</translation>
        </message>
        <message>
            <source>K9420_SelectOnePicture</source>
            <translation>Check exactly one picture to modify.</translation>
        </message>
        <message>
            <source>K9422_DeletePicturesTip</source>
            <translation>Delete the %1 checked pictures from the library? This cannot be undone.</translation>
        </message>
        <message>
            <source>K9411_OverwriteFile</source>
            <translation>%1 exists already. Replace it?</translation>
        </message>
        <message>
            <source>K4715_ExportComplete</source>
            <translation>Export complete.</translation>
        </message>
        <message>
            <source>K9423_ExportResult</source>
            <translation>Export finished: %1 pictures exported, %2 failed.</translation>
        </message>
        <message>
            <source>K9435_ImportResult</source>
            <translation>Import finished: %1 pictures added, %2 failed.</translation>
        </message>
        <message>
            <source>K6975_ModelingTip</source>
            <translation>Model the selected pictures now?</translation>
        </message>
        <message>
            <source>K9433_ModelingStopped</source>
            <translation>Modeling was stopped.</translation>
        </message>
        <message>
            <source>K9424_ModelingStatusLost</source>
            <translation>Modeling stopped being followed: the device did not report its progress.</translation>
        </message>
        <message>
            <source>K9434_ModelingDone</source>
            <translation>Modeling finished: %1 modeled, %2 failed.</translation>
        </message>
    </context>
    <context>
        <name>FaceDatabaseConfig</name>
        <message>
            <source>K6852_DatabaseName</source>
            <translation>Database Name</translation>
        </message>
        <message>
            <source>K6976_Threshold</source>
            <translation>Threshold</translation>
        </message>
        <message>
            <source>K4605_BtnConfirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0010_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6978_EmptyName</source>
            <translation>The name cannot be empty.</translation>
        </message>
        <message>
            <source>K6977_SpaceExist</source>
            <translation>The name cannot contain spaces.</translation>
        </message>
        <message>
            <source>K9432_NameTooLong</source>
            <translation>The name is too long: the device keeps at most 31 bytes (a letter outside A to Z takes two or more).</translation>
        </message>
    </context>
    <context>
        <name>FaceLibrary</name>
        <message>
            <source>K6835_Uncertain</source>
            <translation>Uncertain</translation>
        </message>
        <message>
            <source>K6846_OfficerCard</source>
            <translation>Officer Card</translation>
        </message>
        <message>
            <source>K6847_IDCard</source>
            <translation>ID Card</translation>
        </message>
        <message>
            <source>K6848_Passport</source>
            <translation>Passport</translation>
        </message>
        <message>
            <source>K6849_Other</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>K9416_Modeled</source>
            <translation>Modeled</translation>
        </message>
        <message>
            <source>K9417_NotModeled</source>
            <translation>Not Modeled</translation>
        </message>
        <message>
            <source>K9418_ModelFailed</source>
            <translation>Modeling Failed</translation>
        </message>
        <message>
            <source>K6833_Male</source>
            <translation>Male</translation>
        </message>
        <message>
            <source>K6834_Female</source>
            <translation>Female</translation>
        </message>
        <message>
            <source>K3189_Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>K3192_Province</source>
            <translation>Province</translation>
        </message>
        <message>
            <source>K3193_City</source>
            <translation>City</translation>
        </message>
        <message>
            <source>K3199_Certificate_Number</source>
            <translation>Certificate Number</translation>
        </message>
        <message>
            <source>K3200_ContactWay</source>
            <translation>Contact</translation>
        </message>
    </context>
    <context>
        <name>FaceStreamSetting</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K3725_ChnName</source>
            <translation>Channel Name</translation>
        </message>
        <message>
            <source>K7009_FaceVideoStream</source>
            <translation>Face Video Stream</translation>
        </message>
        <message>
            <source>K7010_PictureStream</source>
            <translation>Picture Stream</translation>
        </message>
        <message>
            <source>K7026_FaceStream</source>
            <translation>Face Analysis Streams</translation>
        </message>
        <message>
            <source>K7011_UseRatio</source>
            <translation>Use Ratio</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K2354_Success</source>
            <translation>Succeeded.</translation>
        </message>
        <message>
            <source>K2356_Fail</source>
            <translation>Failed.</translation>
        </message>
    </context>
    <context>
        <name>FishEye</name>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K4552_HvIP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>K6732_Mount</source>
            <translation>Mount</translation>
        </message>
        <message>
            <source>K6734_Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>K9168_ReadingCameras</source>
            <translation>Reading the fish-eye cameras from the device...</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
    </context>
    <context>
        <name>FishEyeCfgDialog</name>
        <message>
            <source>K4552_HvIP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>K6732_Mount</source>
            <translation>Mount</translation>
        </message>
        <message>
            <source>K6733_Angel</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>K6734_Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6730_FishEye</source>
            <translation>Fisheye</translation>
        </message>
        <message>
            <source>K6731_Panoramic</source>
            <translation>Panoramic</translation>
        </message>
        <message>
            <source>K9163_FishEyeFourPtz</source>
            <translation>PTZ1+PTZ2+PTZ3+PTZ4</translation>
        </message>
        <message>
            <source>K9164_FishEyeWithThreePtz</source>
            <translation>Fisheye+PTZ1+PTZ2+PTZ3</translation>
        </message>
        <message>
            <source>K9165_PanoramicWithThreePtz</source>
            <translation>Panoramic+PTZ1+PTZ2+PTZ3</translation>
        </message>
        <message>
            <source>K9166_FishEyeWithFourPtz</source>
            <translation>Fisheye+PTZ1+PTZ2+PTZ3+PTZ4</translation>
        </message>
        <message>
            <source>K6727_Desktop</source>
            <translation>Desktop</translation>
        </message>
        <message>
            <source>K6728_Ceiling</source>
            <translation>Ceiling</translation>
        </message>
        <message>
            <source>K6729_Wall</source>
            <translation>Wall</translation>
        </message>
        <message>
            <source>K6058_FishEye</source>
            <translation>Fisheye</translation>
        </message>
        <message>
            <source>K9167_NoDisplayModeForMount</source>
            <translation>This mount offers no display mode: choose another mount to save.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6113_NeedRestartDevice</source>
            <translation>This change restarts the device. Continue?</translation>
        </message>
    </context>
    <context>
        <name>HDDAdvanceCfg</name>
        <message>
            <source>K9809_StorageMode</source>
            <translation>Storage Mode</translation>
        </message>
        <message>
            <source>K6503_Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>K9810_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K9811_AllChannels</source>
            <translation>All Channels</translation>
        </message>
        <message>
            <source>K9812_Quota</source>
            <translation>Quota</translation>
        </message>
        <message>
            <source>K9813_RecordQuotaGB</source>
            <translation>Record Quota (GB)</translation>
        </message>
        <message>
            <source>K9814_PictureQuotaGB</source>
            <translation>Picture Quota (GB)</translation>
        </message>
        <message>
            <source>K6512_FreeVolumes</source>
            <translation>Free Volumes</translation>
        </message>
        <message>
            <source>K6532_RecordQuota(Day)</source>
            <translation>Record Quota (Days)</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6530_Quota(Capacity)</source>
            <translation>Quota (Capacity)</translation>
        </message>
        <message>
            <source>K6531_Quota(Time)</source>
            <translation>Quota (Time)</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6519_TotalQuotaLargerTip</source>
            <translation>The total quota is larger than the free capacity.</translation>
        </message>
        <message>
            <source>K9660_RecordQuotaGBInvalid</source>
            <translation>Enter the record quota in GB, for example 1.5.</translation>
        </message>
        <message>
            <source>K9661_PictureQuotaGBInvalid</source>
            <translation>Enter the picture quota in GB, for example 1.5.</translation>
        </message>
        <message>
            <source>K9662_QuotaDaysRange</source>
            <translation>Enter a record quota of 0 to 365 days.</translation>
        </message>
        <message>
            <source>K6808_SettingRestartTip</source>
            <translation>The device restarts to apply this setting. Continue?</translation>
        </message>
        <message>
            <source>K4604_LbWarning</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>HDDBaseCfg</name>
        <message>
            <source>K9801_Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>K0007_Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>K6505_HDDConfig</source>
            <translation>HDD Settings</translation>
        </message>
        <message>
            <source>K9802_TotalCapacity</source>
            <translation>Total Capacity</translation>
        </message>
        <message>
            <source>K9803_FreeCapacity</source>
            <translation>Free Capacity</translation>
        </message>
        <message>
            <source>K6710_TotalRecordDays</source>
            <translation>Total Recording Days</translation>
        </message>
        <message>
            <source>K9804_RemainingRecordDays</source>
            <translation>Remaining Recording Days</translation>
        </message>
        <message>
            <source>K9805_StorageSettings</source>
            <translation>Storage Settings</translation>
        </message>
        <message>
            <source>K9806_DiskSleep</source>
            <translation>Disk Sleep</translation>
        </message>
        <message>
            <source>K9807_AutoDeleteFiles</source>
            <translation>Delete Old Files</translation>
        </message>
        <message>
            <source>K6449_DaysAgo</source>
            <translation>Days Ago</translation>
        </message>
        <message>
            <source>K6660_ReserveAlarmRecord</source>
            <translation>Keep Alarm Recordings</translation>
        </message>
        <message>
            <source>K6590_Day</source>
            <translation>Day</translation>
        </message>
        <message>
            <source>K9820_CardStorage</source>
            <translation>Card Storage</translation>
        </message>
        <message>
            <source>K9815_RecordCapacity</source>
            <translation>Record Capacity</translation>
        </message>
        <message>
            <source>K9816_PictureCapacity</source>
            <translation>Picture Capacity</translation>
        </message>
        <message>
            <source>K9817_UsedSpace</source>
            <translation>Used Space</translation>
        </message>
        <message>
            <source>K9818_RecordQuotaPercent</source>
            <translation>Record Quota (%)</translation>
        </message>
        <message>
            <source>K9819_PictureQuotaPercent</source>
            <translation>Picture Quota (%)</translation>
        </message>
        <message>
            <source>K6090_HDDFull</source>
            <translation>When Disk Is Full</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6339_Disk</source>
            <translation>Disk</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K6500_ATTR</source>
            <translation>Attributes</translation>
        </message>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K6501_Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>K6502_Free</source>
            <translation>Free</translation>
        </message>
        <message>
            <source>K6503_Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>K6333_Never</source>
            <translation>Never</translation>
        </message>
        <message>
            <source>K6316_Custom</source>
            <translation>Custom</translation>
        </message>
        <message>
            <source>K3534_Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>K6107_Overwrite</source>
            <translation>Overwrite</translation>
        </message>
        <message>
            <source>K3710_UnFormat</source>
            <translation>Unformatted</translation>
        </message>
        <message>
            <source>K0804_Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>K3782_Sleep</source>
            <translation>Sleep</translation>
        </message>
        <message>
            <source>K6178_Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>Prepared</source>
            <translation>Prepared</translation>
        </message>
        <message>
            <source>K6665_VersionTooLow</source>
            <translation>The version is too low.</translation>
        </message>
        <message>
            <source>K3503_Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>K6372_Redundance</source>
            <translation>Redundant</translation>
        </message>
        <message>
            <source>K6370_RW</source>
            <translation>Read/Write</translation>
        </message>
        <message>
            <source>K6371_R</source>
            <translation>Read Only</translation>
        </message>
        <message>
            <source>K6570_BackupDisk</source>
            <translation>Backup Disk</translation>
        </message>
        <message>
            <source>K3511_Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>K6033_Network</source>
            <translation>Network</translation>
        </message>
        <message>
            <source>K6513_eSATA</source>
            <translation>eSATA</translation>
        </message>
        <message>
            <source>other</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>K3564_Unknown</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>info_log.no_disk</source>
            <translation>No Disk</translation>
        </message>
        <message>
            <source>K6788_DaysRecorded</source>
            <translation>Days Recorded</translation>
        </message>
        <message>
            <source>K9821_QuotaPercentRange</source>
            <translation>Enter 0 to 100 percent.</translation>
        </message>
        <message>
            <source>K9808_AutoDeleteDaysRange</source>
            <translation>Enter 1 to 31 days.</translation>
        </message>
        <message>
            <source>K9663_ReservedDaysRange</source>
            <translation>Enter 0 to 31 days of reserved alarm recordings.</translation>
        </message>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6522_OperationDeleteRecordingTipo</source>
            <translation>This operation deletes all recordings on the disk. Continue?</translation>
        </message>
    </context>
    <context>
        <name>INFRA::MessageBox</name>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>INFRA::VideoGrid</name>
        <message>
            <source>No video</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>IPv6cfg</name>
        <message>
            <source>K0481_DHCP</source>
            <translation>DHCP</translation>
        </message>
        <message>
            <source>K6422_IPv6Adress</source>
            <translation>IPv6 Address</translation>
        </message>
        <message>
            <source>K6423_SubnetLength</source>
            <translation>Subnet Prefix Length</translation>
        </message>
        <message>
            <source>K0484_Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>K9601_PreferredDns</source>
            <translation>Preferred DNS</translation>
        </message>
        <message>
            <source>K6271_SecondaryDNS</source>
            <translation>Alternate DNS</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6424_IPAddressIllegal</source>
            <translation>The IP address is invalid.</translation>
        </message>
        <message>
            <source>K6425_GatewayAddressIllegal</source>
            <translation>The gateway address is invalid.</translation>
        </message>
        <message>
            <source>K6426_DNSAddressIllegal</source>
            <translation>The DNS address is invalid.</translation>
        </message>
        <message>
            <source>K6427_StandbyDNSAddressIllegal</source>
            <translation>The alternate DNS address is invalid.</translation>
        </message>
        <message>
            <source>K6347_EnableDHCPTip</source>
            <translation>Enabling DHCP may change the IP address and disconnect the device. Continue?</translation>
        </message>
    </context>
    <context>
        <name>Illumination</name>
        <message>
            <source>K0070_Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>K6337_Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>K6233_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>ugm_authdisp.DefaultConfig</source>
            <translation>Restore Defaults</translation>
        </message>
        <message>
            <source>K7019_Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K8048_FillLightType</source>
            <translation>Fill Light Type</translation>
        </message>
        <message>
            <source>K8049_FillLightMode</source>
            <translation>Fill Light Mode</translation>
        </message>
        <message>
            <source>K8050_Highbeambrightness</source>
            <translation>High Beam Brightness</translation>
        </message>
        <message>
            <source>K8051_Shortlight brig</source>
            <translation>Low Beam Brightness</translation>
        </message>
        <message>
            <source>K8052_PreventExcessiveLightFilling</source>
            <translation>Prevent Overexposure</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
        <message>
            <source>K9711_LightPeriodsKept</source>
            <translation>The timetable cannot show these light periods; saving keeps them as the device holds them: %1</translation>
        </message>
        <message>
            <source>K8401_TooManyLightPeriods</source>
            <translation>A day holds at most six light periods.</translation>
        </message>
    </context>
    <context>
        <name>InputNames</name>
        <message>
            <source>K9281_CellName</source>
            <translation>%1, row %2</translation>
        </message>
        <message>
            <source>K9280_PartOf</source>
            <translation>%1, part %2 of %3</translation>
        </message>
    </context>
    <context>
        <name>LPDatabase</name>
        <message>
            <source>K4605_BtnConfirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0010_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K0648_NameCanNotBeEmpty</source>
            <translation>The name cannot be empty.</translation>
        </message>
        <message>
            <source>K9432_NameTooLong</source>
            <translation>The name is too long: the device keeps at most 31 bytes (a letter outside A to Z takes two or more).</translation>
        </message>
    </context>
    <context>
        <name>LineToolbar</name>
        <message>
            <source>K6936_Modify</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>LinkageBlock</name>
        <message>
            <source>K6063_AlarmOut</source>
            <translation>Alarm Output</translation>
        </message>
        <message>
            <source>K6231_AlarmDelay</source>
            <translation>Alarm Delay</translation>
        </message>
        <message>
            <source>K6201_RecordChannel</source>
            <translation>Record Channels</translation>
        </message>
        <message>
            <source>K6247_RecordDelay</source>
            <translation>Post-Record</translation>
        </message>
        <message>
            <source>K3540_Snapshot</source>
            <translation>Snapshot</translation>
        </message>
        <message>
            <source>K6781_SnapIntervalTime</source>
            <translation>Snapshot Interval Time</translation>
        </message>
        <message>
            <source>K6445_Tour</source>
            <translation>Tour</translation>
        </message>
        <message>
            <source>K6211_PTZAct</source>
            <translation>PTZ Action</translation>
        </message>
        <message>
            <source>K6241_ShowMessage</source>
            <translation>Show Message</translation>
        </message>
        <message>
            <source>K6263_SendEmail</source>
            <translation>Send Email</translation>
        </message>
        <message>
            <source>K6260_Buzzer</source>
            <translation>Buzzer</translation>
        </message>
        <message>
            <source>K6716_BuzzerAlarmTime</source>
            <translation>Buzzer Alarm Time</translation>
        </message>
        <message>
            <source>K8652_WhiteLight</source>
            <translation>White Light</translation>
        </message>
        <message>
            <source>K8536_SmartFill</source>
            <translation>Smart Fill Light</translation>
        </message>
        <message>
            <source>K9212_Duration</source>
            <translation>Duration</translation>
        </message>
        <message>
            <source>K8539_WarningLight</source>
            <translation>Warning Light</translation>
        </message>
        <message>
            <source>K8538_Whistle</source>
            <translation>Audible Warning</translation>
        </message>
        <message>
            <source>K8595_NumTimes</source>
            <translation>Number of Times</translation>
        </message>
        <message>
            <source>K8632_SmartAutoTrack</source>
            <translation>Smart Auto Tracking</translation>
        </message>
        <message>
            <source>K8633_SmartAutoTrackTime</source>
            <translation>Smart Auto Tracking Time</translation>
        </message>
        <message>
            <source>K7060_NormallyOn</source>
            <translation>Always On</translation>
        </message>
        <message>
            <source>K7061_LowFlicker</source>
            <translation>Low Flicker</translation>
        </message>
        <message>
            <source>K7062_MidFlicker</source>
            <translation>Medium Flicker</translation>
        </message>
        <message>
            <source>K7063_HighFlicker</source>
            <translation>High Flicker</translation>
        </message>
        <message>
            <source>K6392_ActionAlarmTip</source>
            <translation>Select at least one alarm output.</translation>
        </message>
        <message>
            <source>K6389_ActionRecordTip</source>
            <translation>Select at least one recording channel.</translation>
        </message>
        <message>
            <source>K6391_ActionTourTip</source>
            <translation>Select at least one tour channel.</translation>
        </message>
        <message>
            <source>K6390_ActionSnapTip</source>
            <translation>Select at least one snapshot channel.</translation>
        </message>
        <message>
            <source>K9213_WarmLightDeterrence</source>
            <translation>Warm Light</translation>
        </message>
        <message>
            <source>K9214_WhiteLightDeterrence</source>
            <translation>White Light Deterrence</translation>
        </message>
        <message>
            <source>K8537_FlickerFreq</source>
            <translation>Flicker Frequency</translation>
        </message>
        <message>
            <source>K8642_Audio_File</source>
            <translation>Audio File</translation>
        </message>
        <message>
            <source>K6326_Action</source>
            <translation>Action</translation>
        </message>
        <message>
            <source>K3551_Set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
    </context>
    <context>
        <name>LogFilterCfg</name>
        <message>
            <source>info_log.logFilterTip</source>
            <translation>Choose the log types to show.</translation>
        </message>
        <message>
            <source>K6197_LogFullCover</source>
            <translation>Overwrite When Log Is Full</translation>
        </message>
        <message>
            <source>K6198_SelectAll</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>info_log.logSelSystem</source>
            <translation>System</translation>
        </message>
        <message>
            <source>info_log.logSelConfig</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>info_log.logSelStorage</source>
            <translation>Storage</translation>
        </message>
        <message>
            <source>info_log.logSelAlarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>info_log.logSelRecord</source>
            <translation>Recording</translation>
        </message>
        <message>
            <source>info_log.logSelAccount</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>info_log.logSelClear</source>
            <translation>Clear Log</translation>
        </message>
        <message>
            <source>info_log.logSelPlayback</source>
            <translation>Playback</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K0645_SaveFailed</source>
            <translation>Save failed.</translation>
        </message>
    </context>
    <context>
        <name>MobileNetCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K9605_NetworkType</source>
            <translation>Network Type</translation>
        </message>
        <message>
            <source>K6252_AccessPoint</source>
            <translation>Access Point</translation>
        </message>
        <message>
            <source>K6270_DialNumber</source>
            <translation>Dial Number</translation>
        </message>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K6274_IPAddress</source>
            <translation>IP Address</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6217_Connected</source>
            <translation>Connected</translation>
        </message>
        <message>
            <source>K6303_NotConnected</source>
            <translation>Not Connected</translation>
        </message>
    </context>
    <context>
        <name>MulticatCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6649_MulticastAddress</source>
            <translation>Multicast Address</translation>
        </message>
        <message>
            <source>K4512_LbPort</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K9602_MulticastAddressRange</source>
            <translation>A multicast address lies between 224.0.0.0 and 239.255.255.255.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6555_PortConflicts</source>
            <translation>The port is already in use.</translation>
        </message>
    </context>
    <context>
        <name>NasCfg</name>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K3711_DiskNo</source>
            <translation>Disk No.</translation>
        </message>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K4786_ServerIP</source>
            <translation>Server IP</translation>
        </message>
        <message>
            <source>K6485_Filepath</source>
            <translation>File Path</translation>
        </message>
        <message>
            <source>K6490_Space(GB)</source>
            <translation>Space (GB)</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6533_SelectNASTip.</source>
            <translation>Please select a NAS entry first.</translation>
        </message>
        <message>
            <source>K6534_DeleteNASDisksTip</source>
            <translation>Delete the selected NAS disks?</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6403_OperationSuccess</source>
            <translation>Operation succeeded.</translation>
        </message>
    </context>
    <context>
        <name>NasInfoDlg</name>
        <message>
            <source>K3711_DiskNo</source>
            <translation>Disk No.</translation>
        </message>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K4786_ServerIP</source>
            <translation>Server IP</translation>
        </message>
        <message>
            <source>K6485_Filepath</source>
            <translation>File Path</translation>
        </message>
        <message>
            <source>K9862_MountType</source>
            <translation>Mount Type</translation>
        </message>
        <message>
            <source>K6490_Space(GB)</source>
            <translation>Space (GB)</translation>
        </message>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K9863_Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0010_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6424_IPAddressIllegal</source>
            <translation>The IP address is invalid.</translation>
        </message>
        <message>
            <source>K9861_NasPathInvalid</source>
            <translation>Enter the path of the share on the server (at most 127 bytes).</translation>
        </message>
        <message>
            <source>K6487_TestOK</source>
            <translation>Test OK</translation>
        </message>
        <message>
            <source>K6488_TestFailed</source>
            <translation>Test failed.</translation>
        </message>
    </context>
    <context>
        <name>NetSettingDlg</name>
        <message>
            <source>K6274_IPAddress</source>
            <translation>IP Address</translation>
        </message>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0010_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K9712_AddCamera</source>
            <translation>Add Camera</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6424_IPAddressIllegal</source>
            <translation>The IP address is invalid.</translation>
        </message>
    </context>
    <context>
        <name>NtpCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6330_Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>K4512_LbPort</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>K6331_UpdateTime</source>
            <translation>Update Time</translation>
        </message>
        <message>
            <source>K6096_Minite</source>
            <translation>Minutes</translation>
        </message>
        <message>
            <source>K6321_Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6316_Custom</source>
            <translation>Custom</translation>
        </message>
        <message>
            <source>K6638_CannotBeNull</source>
            <translation>Cannot be empty.</translation>
        </message>
        <message>
            <source>K6562_EnterNumbersEnglishTip</source>
            <translation>Enter digits and English letters only.</translation>
        </message>
    </context>
    <context>
        <name>OnlineUserCfg</name>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K4552_HvIP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>K0061_LoginType</source>
            <translation>Login Type</translation>
        </message>
        <message>
            <source>K0061_LoginTime</source>
            <translation>Login Time</translation>
        </message>
        <message>
            <source>K9503_Duration</source>
            <translation>Duration</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K6557_Disconnect</source>
            <translation>Disconnect</translation>
        </message>
        <message>
            <source>K6558_Mask</source>
            <translation>Mask</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K9502_TimeRange</source>
            <translation>Enter a time of 0 to %1 seconds.</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
    </context>
    <context>
        <name>PPPOECfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K6274_IPAddress</source>
            <translation>IP Address</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>PTZCommon</name>
        <message>
            <source>K9282_PtzUp</source>
            <translation>Move up</translation>
        </message>
        <message>
            <source>K9283_PtzLeft</source>
            <translation>Move left</translation>
        </message>
        <message>
            <source>K9284_PtzRight</source>
            <translation>Move right</translation>
        </message>
        <message>
            <source>K9285_PtzDown</source>
            <translation>Move down</translation>
        </message>
        <message>
            <source>K0807_PTZZoom</source>
            <translation>PTZ Zoom</translation>
        </message>
        <message>
            <source>K0809_PTZFocus</source>
            <translation>PTZ Focus</translation>
        </message>
        <message>
            <source>K0812_PTZAperture</source>
            <translation>PTZ Aperture</translation>
        </message>
        <message>
            <source>K8204_PTZSpeed</source>
            <translation>PTZ Speed</translation>
        </message>
    </context>
    <context>
        <name>Patrol</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6365_Interval</source>
            <translation>Interval</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6820_PatrolInterval</source>
            <translation>5 seconds|10 seconds|20 seconds</translation>
        </message>
        <message>
            <source>K2357_SaveFailed</source>
            <translation>Save failed.</translation>
        </message>
    </context>
    <context>
        <name>PeriodRowsEditor</name>
        <message>
            <source>K3762_Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K4754_ErrMsgAboutTime</source>
            <translation>The end time must be later than the start time.</translation>
        </message>
    </context>
    <context>
        <name>PictureQuality</name>
        <message>
            <source>K6315_Lowest</source>
            <translation>Lowest</translation>
        </message>
        <message>
            <source>K6367_Low</source>
            <translation>Low</translation>
        </message>
        <message>
            <source>K6240_Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>K6314_Good</source>
            <translation>Good</translation>
        </message>
        <message>
            <source>K6368_Better</source>
            <translation>Better</translation>
        </message>
        <message>
            <source>K6313_Best</source>
            <translation>Best</translation>
        </message>
    </context>
    <context>
        <name>PictureStorage</name>
        <message>
            <source>K3191_Birthday</source>
            <translation>Birthday</translation>
        </message>
        <message>
            <source>K6973_AddFacePicture</source>
            <translation>Add Face Picture</translation>
        </message>
        <message>
            <source>K7019_Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>K3189_Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>K3177_Gender</source>
            <translation>Gender</translation>
        </message>
        <message>
            <source>K3192_Province</source>
            <translation>Province</translation>
        </message>
        <message>
            <source>K3193_City</source>
            <translation>City</translation>
        </message>
        <message>
            <source>K3194_CertificateType</source>
            <translation>Certificate Type</translation>
        </message>
        <message>
            <source>K3199_Certificate_Number</source>
            <translation>Certificate Number</translation>
        </message>
        <message>
            <source>K3200_ContactWay</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>K3190_FaceDatabase</source>
            <translation>Face Database</translation>
        </message>
        <message>
            <source>K4605_BtnConfirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0010_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6936_Modify</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>K6978_EmptyName</source>
            <translation>The name cannot be empty.</translation>
        </message>
        <message>
            <source>K7023_NoFaceDatabase</source>
            <translation>No Face Database</translation>
        </message>
        <message>
            <source>K9428_PictureRequired</source>
            <translation>Choose a face picture.</translation>
        </message>
        <message>
            <source>K9426_TextTooLong</source>
            <translation>%1 is too long for the device.</translation>
        </message>
        <message>
            <source>K2356_Fail</source>
            <translation>Failed.</translation>
        </message>
        <message>
            <source>K5015_Pic</source>
            <translation>Picture</translation>
        </message>
    </context>
    <context>
        <name>PreviewSnapshot</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K9910_TakeFaceSnapshot</source>
            <translation>Take Face Snapshot</translation>
        </message>
        <message>
            <source>K7022_FaceSnapshotFail</source>
            <translation>Face snapshot failed.</translation>
        </message>
        <message>
            <source>K9911_FaceLibrariesUnreadable</source>
            <translation>The face libraries could not be read.</translation>
        </message>
        <message>
            <source>K7023_NoFaceDatabase</source>
            <translation>No Face Database</translation>
        </message>
        <message>
            <source>K0007_Add</source>
            <translation>Add</translation>
        </message>
    </context>
    <context>
        <name>PtzConfigClear</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6694_ClearAllPresets</source>
            <translation>Clear All Presets</translation>
        </message>
        <message>
            <source>K6695_ClearAllPatrolRoutes</source>
            <translation>Clear All Patrol Routes</translation>
        </message>
        <message>
            <source>K6696_ClearAllPatternScan</source>
            <translation>Clear All Pattern Scans</translation>
        </message>
        <message>
            <source>K6697_ClearAllPrivacyBlocks</source>
            <translation>Clear All Privacy Blocks</translation>
        </message>
        <message>
            <source>K6698_ClearAllLimitSettings</source>
            <translation>Clear All Limit Settings</translation>
        </message>
        <message>
            <source>K6699_ClearAllLocationSettings</source>
            <translation>Clear All Positioning Settings</translation>
        </message>
        <message>
            <source>K6700_ClearAllWatchSettings</source>
            <translation>Clear All Watch Settings</translation>
        </message>
        <message>
            <source>K6198_SelectAll</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
        <message>
            <source>K9119_ClearPtzDataTip</source>
            <translation>The chosen PTZ data of this channel will be deleted and cannot be restored. Continue?</translation>
        </message>
    </context>
    <context>
        <name>PtzOSDCfg</name>
        <message>
            <source>K6687_LensMultiplesDisplay</source>
            <translation>Zoom Display</translation>
        </message>
        <message>
            <source>K6688_AzimuthDisplay</source>
            <translation>Azimuth Display</translation>
        </message>
        <message>
            <source>K6689_PresetPointCaptionDisplay</source>
            <translation>Preset Name Display</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0070_Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>K6411_Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>K8201_Show2Seconds</source>
            <translation>Show for 2 Seconds</translation>
        </message>
        <message>
            <source>K8202_Show5Seconds</source>
            <translation>Show for 5 Seconds</translation>
        </message>
        <message>
            <source>K8203_Show10Seconds</source>
            <translation>Show for 10 Seconds</translation>
        </message>
    </context>
    <context>
        <name>PtzSmartTrack</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6415_LengthOfTime</source>
            <translation>Duration</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>PtzWatch</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6690_EnableWatch</source>
            <translation>Enable Park Action</translation>
        </message>
        <message>
            <source>K6691_WaitingTimeOfWatching</source>
            <translation>Park Time</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K6692_WatchMode</source>
            <translation>Park Action Type</translation>
        </message>
        <message>
            <source>K6693_WatchModeNo</source>
            <translation>Park Action Number</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0822_PTZHorRotation</source>
            <translation>Horizontal Rotation</translation>
        </message>
        <message>
            <source>K6702_frameScan</source>
            <translation>Frame Scan</translation>
        </message>
        <message>
            <source>K6703_RandomScan</source>
            <translation>Random Scan</translation>
        </message>
        <message>
            <source>K6704_PatrolScan</source>
            <translation>Patrol Scan</translation>
        </message>
        <message>
            <source>K0824_PTZPattern_Pattern</source>
            <translation>Pattern</translation>
        </message>
        <message>
            <source>K6447_Preset</source>
            <translation>Preset</translation>
        </message>
        <message>
            <source>K6706_PanoramaScan</source>
            <translation>Panorama Scan</translation>
        </message>
        <message>
            <source>K6707_VerticalScan</source>
            <translation>Vertical Scan</translation>
        </message>
        <message>
            <source>K0823_PTZLineScan</source>
            <translation>Line Scan</translation>
        </message>
        <message>
            <source>K9665_WatchWaitTimeRange</source>
            <translation>Enter a waiting time of 5 to 720 seconds.</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
    </context>
    <context>
        <name>RAID</name>
        <message>
            <source>K6762_Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>K4727_Ver</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>K6763_CreateRAID</source>
            <translation>Create RAID</translation>
        </message>
        <message>
            <source>K6766_QuickSet</source>
            <translation>Quick Set</translation>
        </message>
        <message>
            <source>K6767_DeleteAll</source>
            <translation>Delete All</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K6501_Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>K6765_SpareDisk</source>
            <translation>Spare Disk</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K6405_Model</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>K6764_DiskPosition</source>
            <translation>Disk Position</translation>
        </message>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K9022_RaidDiskFree</source>
            <translation>Free</translation>
        </message>
        <message>
            <source>K9023_RaidDiskInArray</source>
            <translation>In an array</translation>
        </message>
        <message>
            <source>K9024_ReleaseSpare</source>
            <translation>Release</translation>
        </message>
        <message>
            <source>K9025_MakeSpare</source>
            <translation>Make spare</translation>
        </message>
        <message>
            <source>K6768_CreatingRAIDTip</source>
            <translation>This RAID operation changes the arrays and may erase the data on the disks involved. Continue?</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6345_Except</source>
            <translation>Exception</translation>
        </message>
        <message>
            <source>K6779_Finish</source>
            <translation>Finish</translation>
        </message>
    </context>
    <context>
        <name>ROIConfig</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K4702_StreamType</source>
            <translation>Stream Type</translation>
        </message>
        <message>
            <source>K6480_RegionalNO</source>
            <translation>Region No.</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6481_LevelUp</source>
            <translation>Raise Level</translation>
        </message>
        <message>
            <source>K6482_RegionalName</source>
            <translation>Region Name</translation>
        </message>
        <message>
            <source>K9551_DrawRegionHint</source>
            <translation>Drag on the picture to draw the region; drag it to move it, or a corner to resize it.</translation>
        </message>
        <message>
            <source>K6498_ClearAll</source>
            <translation>Clear All</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K6315_Lowest</source>
            <translation>Lowest</translation>
        </message>
        <message>
            <source>K6367_Low</source>
            <translation>Low</translation>
        </message>
        <message>
            <source>K6240_Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>K6314_Good</source>
            <translation>Good</translation>
        </message>
        <message>
            <source>K6368_Better</source>
            <translation>Better</translation>
        </message>
        <message>
            <source>K6313_Best</source>
            <translation>Best</translation>
        </message>
        <message>
            <source>K0435_MainStream</source>
            <translation>Main Stream</translation>
        </message>
        <message>
            <source>K6459_SubStream</source>
            <translation>Substream</translation>
        </message>
        <message>
            <source>K0642_ThirdStream</source>
            <translation>Third Stream</translation>
        </message>
        <message>
            <source>K9552_RegionNotDrawn</source>
            <translation>Region %1 of the %2 is switched on but has no area on the picture: draw it, or switch it off.</translation>
        </message>
    </context>
    <context>
        <name>RecordCfg</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K9613_RecordMode</source>
            <translation>Record Mode</translation>
        </message>
        <message>
            <source>K6199_Schedule</source>
            <translation>Schedule</translation>
        </message>
        <message>
            <source>K6233_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>K6203_Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>K6240_Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>K6202_MD</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>K0631_Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>K0435_MainStream</source>
            <translation>Main Stream</translation>
        </message>
        <message>
            <source>K0436_SubStream</source>
            <translation>Substream</translation>
        </message>
        <message>
            <source>K6659_LocalSubEventMain</source>
            <translation>Local Substream, Event Main Stream</translation>
        </message>
        <message>
            <source>K6210_PackDuration</source>
            <translation>Recording File Duration</translation>
        </message>
        <message>
            <source>K6262_Min</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>K6214_Pre-Record</source>
            <translation>Pre-Record</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K6372_Redundance</source>
            <translation>Redundant</translation>
        </message>
        <message>
            <source>K6742_ANR</source>
            <translation>ANR</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>RecordControl</name>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
    </context>
    <context>
        <name>RecordStatus</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K4702_StreamType</source>
            <translation>Stream Type</translation>
        </message>
        <message>
            <source>K3735_FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>K6245_BitRate(Kb/S)</source>
            <translation>Bit Rate (Kb/s)</translation>
        </message>
        <message>
            <source>K6261_Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>K6372_Redundance</source>
            <translation>Redundant</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K4523_BtnStartServer</source>
            <translation>Recording</translation>
        </message>
        <message>
            <source>K6556_OFF</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>K3564_Unknown</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>K6460_VideoStreaming</source>
            <translation>Video Streaming</translation>
        </message>
        <message>
            <source>K6461_CompositeFlows</source>
            <translation>Composite Stream</translation>
        </message>
        <message>
            <source>K6432_Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>K8318_No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>RemoteConfigContainer</name>
        <message>
            <source>Form</source>
            <translation>Remote Configuration</translation>
        </message>
        <message>
            <source>K9117_LeavePage</source>
            <translation>The page "%1" has changes that are not saved. Save them before leaving?</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
    </context>
    <context>
        <name>SettingsPage</name>
        <message>
            <source>K9115_On</source>
            <translation>On</translation>
        </message>
        <message>
            <source>K9116_Off</source>
            <translation>Off</translation>
        </message>
        <message>
            <source>K9271_NumberBetween</source>
            <translation>a whole number from %1 to %2</translation>
        </message>
        <message>
            <source>K9272_TextBytes</source>
            <translation>at most %1 bytes long</translation>
        </message>
        <message>
            <source>K9273_TextCharacters</source>
            <translation>at most %1 characters long</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
        <message>
            <source>K9114_UnsavedChanges</source>
            <translation>This page has changes that are not saved yet.</translation>
        </message>
        <message>
            <source>K9270_FieldRefused</source>
            <translation>%1 cannot be saved: it must be %2. Nothing was sent to the device.</translation>
        </message>
        <message>
            <source>K6424_IPAddressIllegal</source>
            <translation>The IP address is invalid.</translation>
        </message>
        <message>
            <source>K9274_NotStored</source>
            <translation>Not stored (outside the range the device takes): %1; the device keeps its value.</translation>
        </message>
        <message>
            <source>K9112_DeviceAdjusted</source>
            <translation>The device stored %1 value(s) differently from what was sent; they are marked.</translation>
        </message>
        <message>
            <source>K9118_DeviceStoredSecret</source>
            <translation>The device stored another value than the one sent.</translation>
        </message>
        <message>
            <source>K9113_DeviceStoredValue</source>
            <translation>The device stored: %1</translation>
        </message>
    </context>
    <context>
        <name>ShowTimePeriod</name>
        <message>
            <source>K3551_Set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
    </context>
    <context>
        <name>ShowTimePeriodWidget</name>
        <message>
            <source>K6561_Erase</source>
            <translation>Erase</translation>
        </message>
        <message>
            <source>K4513_Set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>K3748_Sunday</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>K3749_Monday</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>K3750_Tuesday</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>K3751_Wednesday</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>K3752_Thursday</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>K3753_Friday</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>K3754_Saturday</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
        <message>
            <source>K6240_Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>K6202_MD</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>K0631_Alarm</source>
            <translation>Alarm</translation>
        </message>
    </context>
    <context>
        <name>SmartChecks</name>
        <message>
            <source>K3565_LineCrossing</source>
            <translation>Line Crossing</translation>
        </message>
        <message>
            <source>K4749_AreaSmartEvent</source>
            <translation>Area Intrusion</translation>
        </message>
        <message>
            <source>K6069_RegionEntrance</source>
            <translation>Region Entrance</translation>
        </message>
        <message>
            <source>K6070_RegionExiting</source>
            <translation>Region Exiting</translation>
        </message>
        <message>
            <source>K6072_FaceRecognition</source>
            <translation>Face Recognition</translation>
        </message>
        <message>
            <source>K8622_PeopleFlowCounting</source>
            <translation>People Flow Counting</translation>
        </message>
        <message>
            <source>K8623_CrowdDensityMonitoring</source>
            <translation>Crowd Density Monitoring</translation>
        </message>
        <message>
            <source>K6071_FastMoving</source>
            <translation>Fast Moving</translation>
        </message>
        <message>
            <source>K6067_UnattendedObject</source>
            <translation>Unattended Object</translation>
        </message>
        <message>
            <source>K6068_ObjectMissing</source>
            <translation>Object Missing</translation>
        </message>
        <message>
            <source>K6073_LoiteringDetection</source>
            <translation>Loitering Detection</translation>
        </message>
        <message>
            <source>K6075_ParkingDetection</source>
            <translation>Parking Detection</translation>
        </message>
        <message>
            <source>K6078_BlurredDetection</source>
            <translation>Defocus Detection</translation>
        </message>
        <message>
            <source>K6076_SceneChangeDetection</source>
            <translation>Scene Change Detection</translation>
        </message>
        <message>
            <source>K8569_Heatmap</source>
            <translation>Heat Map</translation>
        </message>
        <message>
            <source>K6079_AudioExceptionDetection</source>
            <translation>Audio Exception Detection</translation>
        </message>
        <message>
            <source>K8654_Perimeter</source>
            <translation>Perimeter</translation>
        </message>
        <message>
            <source>K8662_SmartMotionDetection</source>
            <translation>Smart Motion Detection</translation>
        </message>
        <message>
            <source>K8655_ObjectDetection</source>
            <translation>Object Detection</translation>
        </message>
        <message>
            <source>K8621_PeopleCounting</source>
            <translation>People Counting</translation>
        </message>
        <message>
            <source>K8663_ExceptDetectwidthStatis</source>
            <translation>Exception Detection and Statistics</translation>
        </message>
        <message>
            <source>K4604_LbWarning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>K8557_SmartReject2</source>
            <translation>The device cannot run this smart function in its current mode.</translation>
        </message>
        <message>
            <source>K8540_SmartMutex</source>
            <translation>This smart function cannot run together with another enabled smart function.</translation>
        </message>
        <message>
            <source>K8556_CheckPedsVehi</source>
            <translation>Disable human and vehicle detection first.</translation>
        </message>
        <message>
            <source>K8555_CheckFace</source>
            <translation>Disable face detection first.</translation>
        </message>
        <message>
            <source>K8698_SmartPlanTips2</source>
            <translation>Enabling %1 turns off %2 and restarts the device. Continue?</translation>
        </message>
        <message>
            <source>K8658_SmartPlanTips</source>
            <translation>Enabling %1 turns off %2. Continue?</translation>
        </message>
        <message>
            <source>K6062_MotionDetection</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>K8702_SmartPlanTips3</source>
            <translation>Enabling %1 restarts the device. Continue?</translation>
        </message>
        <message>
            <source>K3741_Msg</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
    </context>
    <context>
        <name>SmartPassLineReport</name>
        <message>
            <source>K6673_DailyReport</source>
            <translation>Daily Report</translation>
        </message>
        <message>
            <source>K6674_WeeklyReport</source>
            <translation>Weekly Report</translation>
        </message>
        <message>
            <source>K6675_MonthlyReport</source>
            <translation>Monthly Report</translation>
        </message>
        <message>
            <source>K6676_AnnualReport</source>
            <translation>Annual Report</translation>
        </message>
        <message>
            <source>K6678_EnterTheNumberOfPeople</source>
            <translation>People Entering</translation>
        </message>
        <message>
            <source>K6679_LeaveTheNumberOfPeople</source>
            <translation>People Leaving</translation>
        </message>
        <message>
            <source>K6681_StatisticsTime(Hour)</source>
            <translation>Statistics Time (Hour)</translation>
        </message>
        <message>
            <source>K6682_StatisticsTime(Day)</source>
            <translation>Statistics Time (Day)</translation>
        </message>
        <message>
            <source>K6683_StatisticsTime(Week)</source>
            <translation>Statistics Time (Week)</translation>
        </message>
        <message>
            <source>K6684_StatisticsTime(Month)</source>
            <translation>Statistics Time (Month)</translation>
        </message>
        <message>
            <source>K3748_Sunday</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>K3749_Monday</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>K3750_Tuesday</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>K3751_Wednesday</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>K3752_Thursday</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>K3753_Friday</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>K3754_Saturday</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K9733_ReportType</source>
            <translation>Report Type</translation>
        </message>
        <message>
            <source>K9734_StatisticsType</source>
            <translation>Statistics Type</translation>
        </message>
        <message>
            <source>K9735_StartDate</source>
            <translation>Start Date</translation>
        </message>
        <message>
            <source>K6685_PolylineChart</source>
            <translation>Polyline Chart</translation>
        </message>
        <message>
            <source>K9736_Statistics</source>
            <translation>Statistics</translation>
        </message>
        <message>
            <source>K9737_CountingReport</source>
            <translation>Counting Report</translation>
        </message>
        <message>
            <source>K9732_ReportFailed</source>
            <translation>The device could not give the report. The last report is still shown.</translation>
        </message>
    </context>
    <context>
        <name>SnapCfg</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6443_SNAPmode</source>
            <translation>Snapshot Mode</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6484_PictureFormat</source>
            <translation>Picture Format</translation>
        </message>
        <message>
            <source>K6261_Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>K6364_Quality</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>K6365_Interval</source>
            <translation>Interval</translation>
        </message>
        <message>
            <source>K6366_SnapCount</source>
            <translation>Snapshot Count</translation>
        </message>
        <message>
            <source>K3762_Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>K3551_Set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>snapTriggerManual</source>
            <translation>Manual Snapshot</translation>
        </message>
        <message>
            <source>snapTriggerPeriod</source>
            <translation>Periodic Snapshot</translation>
        </message>
        <message>
            <source>K6478_EventTriggeredSnapshot</source>
            <translation>Event-Triggered Snapshot</translation>
        </message>
        <message>
            <source>K6479_AlarmSnapshot</source>
            <translation>Alarm Snapshot</translation>
        </message>
        <message>
            <source>K6409_TimePicture</source>
            <translation>Timed Snapshot</translation>
        </message>
        <message>
            <source>Initizeing</source>
            <translation>Initializing</translation>
        </message>
        <message>
            <source>K6590_Day</source>
            <translation>Day</translation>
        </message>
        <message>
            <source>K6799_Hour</source>
            <translation>Hour</translation>
        </message>
        <message>
            <source>K6262_Min</source>
            <translation>Minute</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K6446_MS</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>K3564_Unknown</source>
            <translation>Unknown</translation>
        </message>
    </context>
    <context>
        <name>StorageCloudBind</name>
        <message>
            <source>K6603_BindState</source>
            <translation>Binding State</translation>
        </message>
        <message>
            <source>K6544_UseBrowserTip</source>
            <translation>Open this link in a browser to authorize the device:</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K6545_EnterAuthorizationTip</source>
            <translation>Enter the authorization code.</translation>
        </message>
        <message>
            <source>K6645_AWSAccessKeyID</source>
            <translation>Access Key ID</translation>
        </message>
        <message>
            <source>K6646_AWSSecretAccesskey</source>
            <translation>Secret Access Key</translation>
        </message>
        <message>
            <source>K6647_Bucket</source>
            <translation>Bucket</translation>
        </message>
        <message>
            <source>K6648_Regional</source>
            <translation>Region</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6549_Bind</source>
            <translation>Bind</translation>
        </message>
        <message>
            <source>K6541_Unbind</source>
            <translation>Unbind</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K9050_CloudKeysMissing</source>
            <translation>Enter the access key ID, the secret access key, the bucket and the region.</translation>
        </message>
        <message>
            <source>K6547_Binding</source>
            <translation>Binding...</translation>
        </message>
        <message>
            <source>K6548_BindFailedTip</source>
            <translation>Binding failed.</translation>
        </message>
    </context>
    <context>
        <name>SystemMaintain</name>
        <message>
            <source>K6207_Auto-RebootSystem</source>
            <translation>Auto Reboot</translation>
        </message>
        <message>
            <source>K9606_RebootTime</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>K8625_Reboot</source>
            <translation>Reboot</translation>
        </message>
        <message>
            <source>K0419_Upgrade</source>
            <translation>Upgrade</translation>
        </message>
        <message>
            <source>K0418_SelUpgrade</source>
            <translation>Select Upgrade File</translation>
        </message>
        <message>
            <source>K6607_RestoreDefaultSetting</source>
            <translation>Restore Default Settings</translation>
        </message>
        <message>
            <source>K6026_General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>ugm_authdisp.EncodeConfig</source>
            <translation>Encoding Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.RecordConfig</source>
            <translation>Recording Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetConfig</source>
            <translation>Network Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.AlarmConfig</source>
            <translation>Alarm Settings</translation>
        </message>
        <message>
            <source>K6265_MotionDetect</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>ugm_authdisp.PtzConfig</source>
            <translation>PTZ Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.OutputConfig</source>
            <translation>Output Settings</translation>
        </message>
        <message>
            <source>K3725_ChnName</source>
            <translation>Channel Name</translation>
        </message>
        <message>
            <source>K6064_Abnormality</source>
            <translation>Exceptions</translation>
        </message>
        <message>
            <source>K6056_ImageSetting</source>
            <translation>Image Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.DigitalConfig</source>
            <translation>Digital Channel Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.SnapConfig</source>
            <translation>Snapshot Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.SmartConfig</source>
            <translation>Smart Settings</translation>
        </message>
        <message>
            <source>K6539_RestoreDeactivationStatus</source>
            <translation>Restore to Deactivated State</translation>
        </message>
        <message>
            <source>K6317_StorageManage</source>
            <translation>Storage Management</translation>
        </message>
        <message>
            <source>ugm_authdisp.ChannelType</source>
            <translation>Channel Mode</translation>
        </message>
        <message>
            <source>ugm_authdisp.IPunConfig</source>
            <translation>IP Channel Settings</translation>
        </message>
        <message>
            <source>K8533_CloudPassword</source>
            <translation>Cloud Password</translation>
        </message>
        <message>
            <source>K6198_SelectAll</source>
            <translation>Select All</translation>
        </message>
        <message>
            <source>K6209_Execute</source>
            <translation>Execute</translation>
        </message>
        <message>
            <source>K6606_RestoreFactoryReset</source>
            <translation>Factory Reset</translation>
        </message>
        <message>
            <source>K6200_Configuration</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>K3723_Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>K0604_Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6333_Never</source>
            <translation>Never</translation>
        </message>
        <message>
            <source>K6334_Everyday</source>
            <translation>Every Day</translation>
        </message>
        <message>
            <source>K3748_Sunday</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>K3749_Monday</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>K3750_Tuesday</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>K3751_Wednesday</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>K3752_Thursday</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>K3753_Friday</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>K3754_Saturday</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>K8626_TipRebootDevice</source>
            <translation>Are you sure you want to reboot the device?</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6403_OperationSuccess</source>
            <translation>Operation succeeded.</translation>
        </message>
        <message>
            <source>K6798_RestoreDefaultConfigTip</source>
            <translation>Restore the selected settings to their defaults?</translation>
        </message>
        <message>
            <source>K6814_RestoreFactoryTip</source>
            <translation>Restore factory settings? The device restarts.</translation>
        </message>
        <message>
            <source>K9607_FactoryKeepsChecked</source>
            <translation>The checked groups keep their settings.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K9608_ExportFile</source>
            <translation>Export File</translation>
        </message>
        <message>
            <source>K9609_ConfigFiles</source>
            <translation>Configuration files (*.coi)</translation>
        </message>
        <message>
            <source>K9610_ImportFile</source>
            <translation>Import File</translation>
        </message>
        <message>
            <source>K6793_ImportRebootTip</source>
            <translation>The device restarts after the import. Continue?</translation>
        </message>
        <message>
            <source>K9611_Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>K9612_UpgradeFiles</source>
            <translation>Firmware files (*.upf)</translation>
        </message>
        <message>
            <source>K6792_BeSureUpdate</source>
            <translation>Are you sure you want to upgrade?</translation>
        </message>
        <message>
            <source>K4723_UpFail</source>
            <translation>Upgrade failed.</translation>
        </message>
    </context>
    <context>
        <name>TRTEXT</name>
        <message>
            <source>ugm_authdisp.LocalReplay</source>
            <translation>Local Playback</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview</source>
            <translation>Remote Live View</translation>
        </message>
        <message>
            <source>ugm_authdisp.RecordMode</source>
            <translation>Recording Mode</translation>
        </message>
        <message>
            <source>ugm_authdisp.Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>ugm_authdisp.StorageManager</source>
            <translation>Storage Management</translation>
        </message>
        <message>
            <source>ugm_authdisp.ShutDown</source>
            <translation>Shut Down</translation>
        </message>
        <message>
            <source>ugm_authdisp.Account</source>
            <translation>User Accounts</translation>
        </message>
        <message>
            <source>ugm_authdisp.SysInfo</source>
            <translation>System Information</translation>
        </message>
        <message>
            <source>ugm_authdisp.AlarmIO</source>
            <translation>Alarm Input/Output</translation>
        </message>
        <message>
            <source>ugm_authdisp.QueryLog</source>
            <translation>View Logs</translation>
        </message>
        <message>
            <source>ugm_authdisp.DelLog</source>
            <translation>Delete Logs</translation>
        </message>
        <message>
            <source>ugm_authdisp.SysUpgrade</source>
            <translation>System Upgrade</translation>
        </message>
        <message>
            <source>ugm_authdisp.PTZControl</source>
            <translation>PTZ Control</translation>
        </message>
        <message>
            <source>ugm_authdisp.GeneralConfig</source>
            <translation>General Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.EncodeConfig</source>
            <translation>Encoding Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.RecordConfig</source>
            <translation>Recording Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.StorageConfig</source>
            <translation>Storage Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetConfig</source>
            <translation>Network Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.AlarmConfig</source>
            <translation>Alarm Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.PtzConfig</source>
            <translation>PTZ Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.OutputConfig</source>
            <translation>Output Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.AutoMaintain</source>
            <translation>Auto Maintenance</translation>
        </message>
        <message>
            <source>ugm_authdisp.ChannelType</source>
            <translation>Channel Mode</translation>
        </message>
        <message>
            <source>ugm_authdisp.DigitalConfig</source>
            <translation>Digital Channel Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.ImageConfig</source>
            <translation>Image Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.SnapConfig</source>
            <translation>Snapshot Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.SmartConfig</source>
            <translation>Smart Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.DefaultConfig</source>
            <translation>Restore Defaults</translation>
        </message>
        <message>
            <source>ugm_authdisp.VideoConfig</source>
            <translation>Video Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.IPunConfig</source>
            <translation>IP Channel Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.ZeroChnMonitor</source>
            <translation>Channel Zero Live View</translation>
        </message>
        <message>
            <source>ugm_authdisp.CommConfig</source>
            <translation>Serial Port Settings</translation>
        </message>
        <message>
            <source>ugm_authdisp.CtrlPanel</source>
            <translation>Control Panel</translation>
        </message>
        <message>
            <source>ugm_authdisp.AutoFocus</source>
            <translation>Auto Focus</translation>
        </message>
        <message>
            <source>ugm_authdisp.UTCControl</source>
            <translation>Coaxial Control</translation>
        </message>
        <message>
            <source>ugm_authdisp.DeviceMode</source>
            <translation>Device Mode</translation>
        </message>
        <message>
            <source>K6033_Network</source>
            <translation>Network</translation>
        </message>
        <message>
            <source>K6024_Setting</source>
            <translation>System</translation>
        </message>
        <message>
            <source>K6025_SystemInfo</source>
            <translation>System Information</translation>
        </message>
        <message>
            <source>K6026_General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>K6027_TimeSetup</source>
            <translation>Time Settings</translation>
        </message>
        <message>
            <source>K6028_UserAccount</source>
            <translation>User Accounts</translation>
        </message>
        <message>
            <source>K4550_PgMaintain</source>
            <translation>Maintenance</translation>
        </message>
        <message>
            <source>K6029_Log</source>
            <translation>Log</translation>
        </message>
        <message>
            <source>K6030_OnlineUser</source>
            <translation>Online Users</translation>
        </message>
        <message>
            <source>K6031_RecordStatus</source>
            <translation>Recording Status</translation>
        </message>
        <message>
            <source>K6032_Patrol</source>
            <translation>Patrol</translation>
        </message>
        <message>
            <source>K8535_EncodeSmart</source>
            <translation>Smart Function Choice</translation>
        </message>
        <message>
            <source>K6034_Base</source>
            <translation>Basic</translation>
        </message>
        <message>
            <source>TCP/IP</source>
            <translation>TCP/IP</translation>
        </message>
        <message>
            <source>IPv6</source>
            <translation>IPv6</translation>
        </message>
        <message>
            <source>K6035_DDNS</source>
            <translation>DDNS</translation>
        </message>
        <message>
            <source>K6036_NAT</source>
            <translation>NAT</translation>
        </message>
        <message>
            <source>K6037_UPNP</source>
            <translation>UPnP</translation>
        </message>
        <message>
            <source>UPnP-TM</source>
            <translation>UPnP-TM</translation>
        </message>
        <message>
            <source>K6038_Cloud</source>
            <translation>Cloud</translation>
        </message>
        <message>
            <source>Bonjour</source>
            <translation>Bonjour</translation>
        </message>
        <message>
            <source>K6039_Multicast</source>
            <translation>Multicast</translation>
        </message>
        <message>
            <source>K6040_AccessControl</source>
            <translation>IP Address Filter</translation>
        </message>
        <message>
            <source>K6041_Advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>K6042_FTP</source>
            <translation>FTP</translation>
        </message>
        <message>
            <source>K6043_NTP</source>
            <translation>NTP</translation>
        </message>
        <message>
            <source>K6044_Email</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>3G/4G</source>
            <translation>3G/4G</translation>
        </message>
        <message>
            <source>4G</source>
            <translation>4G</translation>
        </message>
        <message>
            <source>3G</source>
            <translation>3G</translation>
        </message>
        <message>
            <source>K6045_Wifi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>PPPOE</source>
            <translation>PPPoE</translation>
        </message>
        <message>
            <source>SNMP</source>
            <translation>SNMP</translation>
        </message>
        <message>
            <source>HTTPS</source>
            <translation>HTTPS</translation>
        </message>
        <message>
            <source>K6046_PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>ugm_authdisp.PtzConfig</source>
            <comment>channelPTZConfig</comment>
            <translation>PTZ Connection</translation>
        </message>
        <message>
            <source>K6047_Watch</source>
            <translation>Park Action</translation>
        </message>
        <message>
            <source>K6048_LimparConfig</source>
            <translation>Clear PTZ Data</translation>
        </message>
        <message>
            <source>OSD</source>
            <translation>OSD</translation>
        </message>
        <message>
            <source>K6049_SmartMoving</source>
            <translation>Smart Tracking</translation>
        </message>
        <message>
            <source>K6050_TimingTask</source>
            <translation>Scheduled Tasks</translation>
        </message>
        <message>
            <source>K6051_ChannelManagement</source>
            <translation>Channel Management</translation>
        </message>
        <message>
            <source>K6052_RegionSplice</source>
            <translation>Privacy Mask</translation>
        </message>
        <message>
            <source>K3544_Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>ROI</source>
            <translation>ROI</translation>
        </message>
        <message>
            <source>K6053_BlackConfig</source>
            <translation>Picture Crop</translation>
        </message>
        <message>
            <source>K6054_ChannelStatus</source>
            <translation>Channel Status</translation>
        </message>
        <message>
            <source>K6055_RemoteChannelConfigure</source>
            <translation>IP Channels</translation>
        </message>
        <message>
            <source>K6056_ImageSetting</source>
            <translation>Image Settings</translation>
        </message>
        <message>
            <source>K8603_Illumination</source>
            <translation>Illumination</translation>
        </message>
        <message>
            <source>K6057_OSDSetting</source>
            <translation>OSD Settings</translation>
        </message>
        <message>
            <source>K6058_FishEye</source>
            <translation>Fisheye</translation>
        </message>
        <message>
            <source>K9160_ImageStitching</source>
            <translation>Image Stitching</translation>
        </message>
        <message>
            <source>K6059_CVBS</source>
            <translation>CVBS Output</translation>
        </message>
        <message>
            <source>K6060_ChannelZero</source>
            <translation>Channel Zero</translation>
        </message>
        <message>
            <source>K6061_Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>K6062_MotionDetection</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>K3561_VideoLost</source>
            <translation>Video Loss</translation>
        </message>
        <message>
            <source>K3560_VideoShelter</source>
            <translation>Video Tampering</translation>
        </message>
        <message>
            <source>K7064_WhiltLightDeter</source>
            <translation>White Light Deterrence</translation>
        </message>
        <message>
            <source>K0050_AlarmIn</source>
            <translation>Alarm Input</translation>
        </message>
        <message>
            <source>K6063_AlarmOut</source>
            <translation>Alarm Output</translation>
        </message>
        <message>
            <source>K6064_Abnormality</source>
            <translation>Exceptions</translation>
        </message>
        <message>
            <source>K6065_NetAlarm</source>
            <translation>Network Alarm</translation>
        </message>
        <message>
            <source>K6066_SmartEvent</source>
            <translation>Smart Events</translation>
        </message>
        <message>
            <source>K8680_AiConfig</source>
            <translation>AI Settings</translation>
        </message>
        <message>
            <source>K6077_BodyDetection</source>
            <translation>Human Body Detection</translation>
        </message>
        <message>
            <source>K6034_Base</source>
            <comment>bodydetect</comment>
            <translation>Detection Settings</translation>
        </message>
        <message>
            <source>K8034_VehicleShapeDetection</source>
            <translation>Vehicle Detection</translation>
        </message>
        <message>
            <source>K6034_Base</source>
            <comment>vehicledetect</comment>
            <translation>Detection Settings</translation>
        </message>
        <message>
            <source>K7024_FaceDatabase</source>
            <translation>Face Database</translation>
        </message>
        <message>
            <source>K7025_FaceSnapshot</source>
            <translation>Face Snapshot</translation>
        </message>
        <message>
            <source>K7026_FaceStream</source>
            <translation>Face Analysis Streams</translation>
        </message>
        <message>
            <source>k7027_PreviewSnapshot</source>
            <translation>Add Face from Live View</translation>
        </message>
        <message>
            <source>K6872_FaceCompare</source>
            <translation>Face Comparison</translation>
        </message>
        <message>
            <source>K8036_LicencePlate</source>
            <translation>License Plate</translation>
        </message>
        <message>
            <source>K8038_LicencePlateCompare</source>
            <translation>License Plate Comparison</translation>
        </message>
        <message>
            <source>K8037_LicencePlateSnap</source>
            <translation>License Plate Detection</translation>
        </message>
        <message>
            <source>K8040_LPLibrary</source>
            <translation>License Plate Library</translation>
        </message>
        <message>
            <source>K6081_StorageSetting</source>
            <translation>Storage</translation>
        </message>
        <message>
            <source>K6034_Base</source>
            <comment>HDDBaseCfg</comment>
            <translation>Disks</translation>
        </message>
        <message>
            <source>K6041_Advanced</source>
            <comment>HDDAdvanceCfg</comment>
            <translation>Storage Mode</translation>
        </message>
        <message>
            <source>K6082_HardDiskSmart</source>
            <translation>HDD S.M.A.R.T.</translation>
        </message>
        <message>
            <source>NAS</source>
            <translation>NAS</translation>
        </message>
        <message>
            <source>RAID</source>
            <translation>RAID</translation>
        </message>
        <message>
            <source>K6083_CloudStorage</source>
            <translation>Cloud Storage</translation>
        </message>
        <message>
            <source>K6084_SnapshotSetting</source>
            <translation>Snapshot Settings</translation>
        </message>
        <message>
            <source>K3565_LineCrossing</source>
            <translation>Line Crossing</translation>
        </message>
        <message>
            <source>K4749_AreaSmartEvent</source>
            <translation>Area Intrusion</translation>
        </message>
        <message>
            <source>K6069_RegionEntrance</source>
            <translation>Region Entrance</translation>
        </message>
        <message>
            <source>K6070_RegionExiting</source>
            <translation>Region Exiting</translation>
        </message>
        <message>
            <source>K6071_FastMoving</source>
            <translation>Fast Moving</translation>
        </message>
        <message>
            <source>K6067_UnattendedObject</source>
            <translation>Unattended Object</translation>
        </message>
        <message>
            <source>K6068_ObjectMissing</source>
            <translation>Object Missing</translation>
        </message>
        <message>
            <source>K6073_LoiteringDetection</source>
            <translation>Loitering Detection</translation>
        </message>
        <message>
            <source>K9730_PeopleGathering</source>
            <translation>People Gathering</translation>
        </message>
        <message>
            <source>K6075_ParkingDetection</source>
            <translation>Parking Detection</translation>
        </message>
        <message>
            <source>K6078_BlurredDetection</source>
            <translation>Defocus Detection</translation>
        </message>
        <message>
            <source>K6076_SceneChangeDetection</source>
            <translation>Scene Change Detection</translation>
        </message>
        <message>
            <source>K6079_AudioExceptionDetection</source>
            <translation>Audio Exception Detection</translation>
        </message>
        <message>
            <source>K9731_CountingLine</source>
            <translation>Counting Line</translation>
        </message>
        <message>
            <source>K9737_CountingReport</source>
            <translation>Counting Report</translation>
        </message>
        <message>
            <source>CMS</source>
            <translation>CMS</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>Chinese(T)</source>
            <translation>Chinese (Traditional)</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>Portugal</source>
            <translation>Portuguese</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Italian</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Polish</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Russian</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanish</translation>
        </message>
        <message>
            <source>Thai</source>
            <translation>Thai</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Turkish</translation>
        </message>
        <message>
            <source>Persian</source>
            <translation>Persian</translation>
        </message>
        <message>
            <source>French</source>
            <translation>French</translation>
        </message>
        <message>
            <source>Greek</source>
            <translation>Greek</translation>
        </message>
        <message>
            <source>Hebrew</source>
            <translation>Hebrew</translation>
        </message>
        <message>
            <source>cfgMarginStaLeft</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netStaNetUseNum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>automStaAR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhuangtai</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhuaTu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YOUJIANBIAOTI</source>
            <translation>Email Subject</translation>
        </message>
        <message>
            <source>strZhou</source>
            <translation>Week</translation>
        </message>
        <message>
            <source>dmBtnCtlDsk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeFPS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strChangdu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userGroupWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YUNTAILIANDONG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cloud</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cloud ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgFtpStaYCML</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYuming</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYulu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commStaLang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgMarginStaRight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYonghuming</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSelAccount</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>strYonghu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeDiskInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commStaOnDiskFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Overwrite</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRLBX</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDiskmanOptPartion</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YICHANGCHULI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>connected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userBtnGrpMod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userBtnUserMod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXingqi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userPwdPwdN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXieyi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commChkSumtime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NextPage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgMarginStaBottom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeSysInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commStaSystemtime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeSysCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstRowSoftVer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWYP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgFtpStaWJCD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_net.upnpsettip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_32</source>
            <translation>Remote Live View Channel 32</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_31</source>
            <translation>Remote Live View Channel 31</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_30</source>
            <translation>Remote Live View Channel 30</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_29</source>
            <translation>Remote Live View Channel 29</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_28</source>
            <translation>Remote Live View Channel 28</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_27</source>
            <translation>Remote Live View Channel 27</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_26</source>
            <translation>Remote Live View Channel 26</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_25</source>
            <translation>Remote Live View Channel 25</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_24</source>
            <translation>Remote Live View Channel 24</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_23</source>
            <translation>Remote Live View Channel 23</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_22</source>
            <translation>Remote Live View Channel 22</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_21</source>
            <translation>Remote Live View Channel 21</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_20</source>
            <translation>Remote Live View Channel 20</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_19</source>
            <translation>Remote Live View Channel 19</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_18</source>
            <translation>Remote Live View Channel 18</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_17</source>
            <translation>Remote Live View Channel 17</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_16</source>
            <translation>Remote Live View Channel 16</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_15</source>
            <translation>Remote Live View Channel 15</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_14</source>
            <translation>Remote Live View Channel 14</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_13</source>
            <translation>Remote Live View Channel 13</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_12</source>
            <translation>Remote Live View Channel 12</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_11</source>
            <translation>Remote Live View Channel 11</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_10</source>
            <translation>Remote Live View Channel 10</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_09</source>
            <translation>Remote Live View Channel 9</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_08</source>
            <translation>Remote Live View Channel 8</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_07</source>
            <translation>Remote Live View Channel 7</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_06</source>
            <translation>Remote Live View Channel 6</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_05</source>
            <translation>Remote Live View Channel 5</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_04</source>
            <translation>Remote Live View Channel 4</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_03</source>
            <translation>Remote Live View Channel 3</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_02</source>
            <translation>Remote Live View Channel 2</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_01</source>
            <translation>Remote Live View Channel 1</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_32</source>
            <translation>Remote Playback Channel 32</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_31</source>
            <translation>Remote Playback Channel 31</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_30</source>
            <translation>Remote Playback Channel 30</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_29</source>
            <translation>Remote Playback Channel 29</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_28</source>
            <translation>Remote Playback Channel 28</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_27</source>
            <translation>Remote Playback Channel 27</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_26</source>
            <translation>Remote Playback Channel 26</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_25</source>
            <translation>Remote Playback Channel 25</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_24</source>
            <translation>Remote Playback Channel 24</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_23</source>
            <translation>Remote Playback Channel 23</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_22</source>
            <translation>Remote Playback Channel 22</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_21</source>
            <translation>Remote Playback Channel 21</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_20</source>
            <translation>Remote Playback Channel 20</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_19</source>
            <translation>Remote Playback Channel 19</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_18</source>
            <translation>Remote Playback Channel 18</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_17</source>
            <translation>Remote Playback Channel 17</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_16</source>
            <translation>Remote Playback Channel 16</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_15</source>
            <translation>Remote Playback Channel 15</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_14</source>
            <translation>Remote Playback Channel 14</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_13</source>
            <translation>Remote Playback Channel 13</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_12</source>
            <translation>Remote Playback Channel 12</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_11</source>
            <translation>Remote Playback Channel 11</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_10</source>
            <translation>Remote Playback Channel 10</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_09</source>
            <translation>Remote Playback Channel 9</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_08</source>
            <translation>Remote Playback Channel 8</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_07</source>
            <translation>Remote Playback Channel 7</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_06</source>
            <translation>Remote Playback Channel 6</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_05</source>
            <translation>Remote Playback Channel 5</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_04</source>
            <translation>Remote Playback Channel 4</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_03</source>
            <translation>Remote Playback Channel 3</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_02</source>
            <translation>Remote Playback Channel 2</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_01</source>
            <translation>Remote Playback Channel 1</translation>
        </message>
        <message>
            <source>netChkHeighDown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netChkQos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TONGDAOMINGCHENG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TONGDAOBIAOTI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTongdao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TINGZHIWEI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_ADDIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTishi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSousuo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHUJUWEI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Parity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHUCHUYANSHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MobilePort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShoudong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commStaVidFmt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHIPINGDIUSHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHIJIANLEIXING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShineng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_authdisp.Monitor_32</source>
            <translation>Live View Channel 32</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_31</source>
            <translation>Live View Channel 31</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_30</source>
            <translation>Live View Channel 30</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_29</source>
            <translation>Live View Channel 29</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_28</source>
            <translation>Live View Channel 28</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_27</source>
            <translation>Live View Channel 27</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_26</source>
            <translation>Live View Channel 26</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_25</source>
            <translation>Live View Channel 25</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_24</source>
            <translation>Live View Channel 24</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_23</source>
            <translation>Live View Channel 23</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_22</source>
            <translation>Live View Channel 22</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_21</source>
            <translation>Live View Channel 21</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_20</source>
            <translation>Live View Channel 20</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_19</source>
            <translation>Live View Channel 19</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_18</source>
            <translation>Live View Channel 18</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_17</source>
            <translation>Live View Channel 17</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_16</source>
            <translation>Live View Channel 16</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_15</source>
            <translation>Live View Channel 15</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_14</source>
            <translation>Live View Channel 14</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_13</source>
            <translation>Live View Channel 13</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_12</source>
            <translation>Live View Channel 12</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_11</source>
            <translation>Live View Channel 11</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_10</source>
            <translation>Live View Channel 10</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_09</source>
            <translation>Live View Channel 9</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_08</source>
            <translation>Live View Channel 8</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_07</source>
            <translation>Live View Channel 7</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_06</source>
            <translation>Live View Channel 6</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_05</source>
            <translation>Live View Channel 5</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_04</source>
            <translation>Live View Channel 4</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_03</source>
            <translation>Live View Channel 3</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_02</source>
            <translation>Live View Channel 2</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_01</source>
            <translation>Live View Channel 1</translation>
        </message>
        <message>
            <source>commStaTimefmt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHIJIANBIAOTI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>diLstColSpace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShengji</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShezhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dmOptSetR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dmOptSetRW</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>searchDevType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>nodev</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PrePage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgMarginStaTop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DELIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeLog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cover</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commDatefmt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commStaDatespt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRiqi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQueding</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_MORENQUANBU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekWhole</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQuxiao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQuYu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PUTONGSHEZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPutong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PINGMUTISHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSelConfig</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>strPeizhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgFtpChkNiming</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netStaGate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMiao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMima</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netStaTCPPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeBitStreamValue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeBRCtl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDuohuamianHeLX</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RecordStatus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LUXIANGYANSHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstRowVIO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LUXIANGTONGDAO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLMD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLeixing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_KAISHISHIJIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLunxun</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strProhibitIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_JIESHUSHIJIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeBlackWhiteCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AccessPointName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDongjian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJiance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQDD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>logLstTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dmOptErrRes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHuazh</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logFilter</source>
            <translation>Log Filter</translation>
        </message>
        <message>
            <source>strGuanbi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dmOptClearData</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFuzhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>mailconnect_failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ftpconnect_failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_FENGMINGQIBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFenbianlv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_FASONGYOUJIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_FASONGZHE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDWSJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDuankou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DONGTAIJIANCE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ytpzIDJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDizhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrQueryRelEmpt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNeedSSL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strChaxun</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>test_wait</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShijianduan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBotelv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DialNumber</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeCodeMode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commStaMNumber</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userInfoMemo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>StandbyDNS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AlarmStatus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BAOJINGSHURU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BAOJINGSHUCHU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BAOJINGMOSHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BAOJINGGONGNENG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tab.Alarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wifi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_UPNPSHEZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SMTPFUWUQI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PPPOESHEZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_NTPSHEZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netStaMac</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>iPhone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netStaIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IE Web</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netStaHttpPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_FTPSHEZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FtpTest</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeMailCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netChkDHCP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DDNSSHEZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DDNSLEIXING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Android</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>comstring.comreboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_chtype.channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_chtype.preview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_chtype.local</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_chtype.net</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ChannelStatus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMaliu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Main/Sub</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connecting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unauthorized</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NoConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAdd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_DigiChan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQuanbu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZuiDi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJiaoDi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJiaoGao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHenGao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZuiGao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_msg.add_group_exist</source>
            <translation>The group already exists.</translation>
        </message>
        <message>
            <source>ugm_msg.do_faied_SubsetOverlap</source>
            <translation>Failed: the user's rights exceed those of the group.</translation>
        </message>
        <message>
            <source>ugm_msg.del_group_inuse</source>
            <translation>The group still has users and cannot be deleted.</translation>
        </message>
        <message>
            <source>ugm_msg.group_name_invalidchar</source>
            <translation>The group name contains invalid characters.</translation>
        </message>
        <message>
            <source>ugm_msg.group_too_many</source>
            <translation>There are too many groups.</translation>
        </message>
        <message>
            <source>ugm_msg.sure_to_delete</source>
            <translation>Are you sure you want to delete it?</translation>
        </message>
        <message>
            <source>ugm_msg.add_user_exist</source>
            <translation>The user already exists.</translation>
        </message>
        <message>
            <source>ugm_msg.user_name_invalidchar</source>
            <translation>The user name contains invalid characters.</translation>
        </message>
        <message>
            <source>ugm_msg.user_too_many</source>
            <translation>There are too many users.</translation>
        </message>
        <message>
            <source>conf_digich.syncway_disable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_digich.syncway_utc</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_digich.syncway_utczone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_gen.datetime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pgmain.cnfoperate_tip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.netset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log_chntype_change</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_msg.mod_passwd_succeeded</source>
            <translation>The password was changed.</translation>
        </message>
        <message>
            <source>ugm_msg.add_user_succeeded</source>
            <translation>The user was added.</translation>
        </message>
        <message>
            <source>ugm_msg.mod_user_succeeded</source>
            <translation>The user was modified.</translation>
        </message>
        <message>
            <source>ugm_msg.del_user_succeeded</source>
            <translation>The user was deleted.</translation>
        </message>
        <message>
            <source>ugm_msg.add_group_succeeded</source>
            <translation>The group was added.</translation>
        </message>
        <message>
            <source>ugm_msg.mod_group_succeeded</source>
            <translation>The group was modified.</translation>
        </message>
        <message>
            <source>ugm_msg.del_group_succeeded</source>
            <translation>The group was deleted.</translation>
        </message>
        <message>
            <source>conf_net.gmt+00</source>
            <translation>GMT+00:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+01</source>
            <translation>GMT+01:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+02</source>
            <translation>GMT+02:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+03</source>
            <translation>GMT+03:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+03:30</source>
            <translation>GMT+03:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+04</source>
            <translation>GMT+04:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+04:30</source>
            <translation>GMT+04:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+05</source>
            <translation>GMT+05:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+05:30</source>
            <translation>GMT+05:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+05:45</source>
            <translation>GMT+05:45</translation>
        </message>
        <message>
            <source>conf_net.gmt+06</source>
            <translation>GMT+06:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+06:30</source>
            <translation>GMT+06:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+07</source>
            <translation>GMT+07:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+08</source>
            <translation>GMT+08:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+09</source>
            <translation>GMT+09:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+09:30</source>
            <translation>GMT+09:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+10</source>
            <translation>GMT+10:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+11</source>
            <translation>GMT+11:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+12</source>
            <translation>GMT+12:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+13</source>
            <translation>GMT+13:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-01</source>
            <translation>GMT-01:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-02</source>
            <translation>GMT-02:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-03</source>
            <translation>GMT-03:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-03:30</source>
            <translation>GMT-03:30</translation>
        </message>
        <message>
            <source>conf_net.gmt-04</source>
            <translation>GMT-04:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-05</source>
            <translation>GMT-05:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-06</source>
            <translation>GMT-06:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-07</source>
            <translation>GMT-07:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-08</source>
            <translation>GMT-08:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-09</source>
            <translation>GMT-09:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-10</source>
            <translation>GMT-10:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-11</source>
            <translation>GMT-11:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-12</source>
            <translation>GMT-12:00</translation>
        </message>
        <message>
            <source>titles.coaxialctrl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShiqu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_gen.hostname</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeIFrameSpan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CopyTo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStopDownload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgStopDowning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>More</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>24HR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2HR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1HR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>30M</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NextFrame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PreFrame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PreFile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NextFile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FullScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgQueryDevState</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgCreateClientFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgConnectServerFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgModifyAccountInfoFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgSendResetPwdEmailFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgRegisterAccountFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgAddDeviceFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgModifyDeviceFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgDeleteDeviceFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgRegisterAccountSuccess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgModifyAccountInfoSuccess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgAddDeviceSuccess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgModifyDeviceSuccess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgDeleteDeviceSuccess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Searching</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>disconnected</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ConnectFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EncryMode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgQueryWifiDevFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgQueryWifiDevCompleted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>QueryCompleted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DownloadCompleted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>mailtestok</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>mailtest_fail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>mailuser_pwd_error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ftptestok</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ftptest_fail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ftpuser_pwd_error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SynSuccess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SynFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgSelectChn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LoginAuthenticationFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShuaxin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekSun</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekMon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekTwo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekThi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekWhe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekFri</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekSat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekSun2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekThi2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeekFri2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShijian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAudio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZuihao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZuicha</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhidingyi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSportFuncCom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWYP2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRLBX2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYPCW2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strplaybackbytime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipSnapshot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipStop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipAudio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeStoreInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeMDDNS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeNASCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeAlaCen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeAdvOpt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeStoreMan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeUser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeCapCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeAdvCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>alaInpIPC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>alaVdIPC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstColName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstRowSer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstRowAIO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstRowAlaIO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstRowNetPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstRow232Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>viLstRowPaPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>diLstColSta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>logWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commBtnTimesave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commBtnGoPC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatefmtI1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatefmtI2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatefmtI3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatefmtI4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatefmtI5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatefmtI6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatesptI1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatesptI2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboDatesptI3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboTimefmtI1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commComboTimefmtI2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commStaOnStoreFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>commStaRecLen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeStaChaname</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeAdvStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeVAEnable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeTuijianBitrate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeImgColor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeDieJia</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeReginShel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeClrWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>codeClrGain</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userBtnUserAdd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userBtnPwdMod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userBtnGrpAdd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userBtnGrpDel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userInfoWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userInfoGroup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userInfoPri</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userGroupName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLuXiang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMoren</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDangqian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>recWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tdCp2OWeek</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>csWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBenji</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWangluo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShuru</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShuchu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYanshi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFasong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYoujian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYuntai</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLiandong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>alacfgComTpCK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>alacfgComTpCB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShijianS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ytpzWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strChuankou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXuanze</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strGongneng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShuju</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWei</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTingzhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJianyan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strOu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFuwuqi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBiaoti</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJieshou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strGengxin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFenzhong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShipin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXianshi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBianma</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBeifen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLujing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDaochu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDaoru</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>netStaRM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>mddnsWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>mddnsStaTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>backStaInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBeiyong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCongbu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMeitian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXiaoshi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMoshi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhenlv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHuazhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strChufa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>automStaADF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZidong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dmOptSetRongYu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dmOptSetSnap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJianshi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLiuchang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShishi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDengji</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strGao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXianding</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKebian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strModPwdFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSuoding</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSoftUpdateWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWenjian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXuanzedot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKaishi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpShWi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strGuanyu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXinxi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHuifang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCanshu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCaozuo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSuoyou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWaibu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDongtai</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJieshu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBofang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBackward</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXiazai</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDKBDLX</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDuolu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXuhao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDaxiao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiushi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhedang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYingpan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCuowu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBianmaqi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShebei</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMingcheng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJianting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDakai</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShengyin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNameEmpy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgGrpNumFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgPlaSelGrp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNameToLen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMomeToLen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgSysName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgSysGroup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsg2PwnNotEual</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgUserNumFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgPlaSelUser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgPwdToLen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNamNotLeg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ptzAdvLeftBrd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ptzAdvRightBrd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ptzAdvXHGPDelGP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ptzAdvXJStart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageAudioTalk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageMainStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageSecondStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagew_rebootconfirm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagew_rebootfail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageSavePassword</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageLogin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageLogout</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageOpenRec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagew_Step</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagew_SetValue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageReset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagePicturePath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageRecordPath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageImg_Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageOther_Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagePattern</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_Burning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_ACO_T</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_P2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_P4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_P5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagetype</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagew_muticast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageStopTalk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageSysConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagePTZUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagePTZDown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagePTZLeft</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pagePTZRight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgSetPicpath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgSetRecpath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgSelPathWnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgSelPathCap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgUpFileErr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errParDomFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strParDomFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPleChkDom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRetryLat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strChongshi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDenglu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShibai</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPleChkUP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNoAccPri</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWanbi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpDone</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgDCtlNReboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZong2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBendi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYuancheng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFenqu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXiumian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHuodong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strGuzhang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQingkong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShanchuDelKey</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSJDXX</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBiaozhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYitaiwang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYouxian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLiuchangxing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZishiying</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPingmu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFengMQ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYichang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strChuli</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>userBtnUnlock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNoDownOnPla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNoPlaOnPla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strConfirmUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDUNoStop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSBSJJD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFSSJSJJD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMRPNCO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>alaDisconIPC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>alaReconIPC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMIpNReIE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgSetDHCPNReIE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMPortNReIE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMVFLanNRelog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgFldInvalid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgDskSpaLead</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgSubsCantL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgTmsShdSTme</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgDefNetNReIE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgCanotPlay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNoDownOnChaRemPla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strChengGong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNoErr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUnkown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LoadsdkErrUnkown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrWin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrPro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrHandle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrOpenCha</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrCloseCha</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUserParInv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrInitFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrClearFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNewRender</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrOpenDecode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrCloseDecode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrCha0InMul</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrInitRecLib</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNotInitRecLib</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSedAudDat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrRealDatSaving</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNotSaveRealDat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrOpenFile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrStatPTZTimer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrVeryDatRev</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNotEnoBuf</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNotSurpot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrQueryNoRec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNoPri</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNoComNow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNotFindTalkCha</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNotFindAudio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNotInit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrDownOvered</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetSysInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetSerNum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetComm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetDSPCap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetNet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetChaName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetVidAttr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErGetTimerCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetDecProName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGet232Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetDecAttr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGet232Attr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetAlaInAttr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetImgDctAttr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetDevTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetViewPar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetAutoMan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetMatrCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetSehl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetWatMak</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetNetCard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetWifi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetSearWifi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetReg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetCame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetIr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetAudAla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetSto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetMail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetComm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetNet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetChaName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetVidAttr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetTimer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetDecode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSet232</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetInpAla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetImgAla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetDevTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetViewPar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetAutoM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetVidMatr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetVidShel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetWatMak</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetWifi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetWifiDev</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetReg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetCame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetIr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetAudAla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetSto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrInitAudIntf</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrDataLag</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrDevNotSuppot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrDevResNotEno</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSerStarted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSerStartFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSerNumInp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGetDiskInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrLogTimeout</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUserLoged</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUserLocked</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUserInBlack</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSysBusy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrConMaFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrNetConFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrRedOpenAudLibFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrRedCloseAudLibFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrRedColVolFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetImgParFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrPauPlaFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrCapFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrStepFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetFPSFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGroupNameExist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGroupNameInv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGroupPriOut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrHasUsers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSomePriInUse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrGroupNameDup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUserExist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUserInv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrUserPriOut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrRevUser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrPwdWrong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrSetFailNow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sdkErrDatInv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDuobozu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNoRecOnNoPla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMVFLanNReboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMIpNReboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgDowningStop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgCurUGNoMP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgCurUNoMP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXiaxian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgCantEAVMU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgInvalidPeriod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageRecordSize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageRecordSize_t</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgSetRecsize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMVFLocLanNRelog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageLanguage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgImpNReIE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgReIE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgTalkFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMailError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgChooseRec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgChooseFile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgChooseImg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNoViewpicOnChaRemPla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTrace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLimitOut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strInBreak</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWander</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStemAgainst</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLeave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLost</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSprayPaint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeApitudeCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhineng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTongyong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAllAli</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSelAli</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRead</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBufang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQidong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSuanfa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShanchupo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZXWTCC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKQZSXC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDJFXJG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQYGZJC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZXSBJNR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKQGZGJXS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKQGZWKXS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQYYXJC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBJFZ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQYRQJC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQYNXJC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFXJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQYPHJC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZXCXSJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQYYLJC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZDQXBJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYCSJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPJSJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHDFZ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMJFZ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQYYSJC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQYPTJC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPHCD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSBZNMKCS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDengdai</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSubnetmask</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWangguan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strISByMac</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYanzheng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSaInNet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSaNoFlect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSOSAliFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBlackList</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWhiteList</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRestrictType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIPExist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIPNumIsFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAllowIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIPIsInAllowList</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIpIsInProhibitList</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJiema</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeDecoderCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJiemaqi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZDZC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLJFS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDanLJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDuoLJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRSIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRSPORT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSTBZ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTupian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDuohuamian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZuhe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNengli</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJihe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strEr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJiu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShiliu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLiu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShier</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHuamian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTeshu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNLJBZ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCfgSpltMaiFrm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCfgSpltBtnSelchan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCfgSpltBtnChacomabbi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRenyizuhe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBaohan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPaichu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapStaQty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapStaTimepan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapStaCount</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapMsgExmaxts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapMsgExmaxcou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapStaSecppic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapStaPicpsec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapChkMN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgSnapChkMW</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYiban</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHenhao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgMarginWin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgRRecBtnViewPic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgTreeIVideo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgTreeIVideoBell</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgTreeIVideoMega</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgTreeIVideoVS300</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgMegaStaVMaxCon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGServerport</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGDevid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGListenport</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGDowntype</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgMegaChkPrem</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgMegaChkNetm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgMegaChkNat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgMegaStaAlarmtm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGCompaid</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgBellStaVAPPath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGDevserno</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGDevname</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTCPPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUDPPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGHs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGRs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgBellStaRegtmv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGAs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgIVideoGArs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgBellStaUpinterval</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgBellFrmUpinterval</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgBellStaGpspos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgBellStaDevpos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgBellStaIcode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDVDDisk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMobileDisk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSDCard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUPan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSataDisk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDuxie</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhidu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRongyu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKaizhaofenqu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLuxiangfenqu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDiskmanOptSetrec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBaifenbi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDiskmanStaPartionNum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDiskmanStaPartionMeth</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDiskmanStaPartionS1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDiskmanStaPartionS2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDiskmanStaPartionS3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDiskmanStaPartionS4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMsgConfirm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgPtzAdvLstPstNo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgPtzAdvLstPstName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgPtzAdvLstXHSped</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgPtzAdvLstSTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSplitTSTD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSplitDHMQP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSplitHMMS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSplitSZTDZH</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSplitDHMXSMS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSplitBZCMS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJustS64Pre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPreNInv</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPreNSame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSplitFGXS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSplitLXSJ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiYiZhou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiErZhou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiSanZhou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiSiZhou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiWuZhou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYiYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strErYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSanYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSiYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWuYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLiuYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQiYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBaYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJiuYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShiYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShiyiYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShierYue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDecAVJV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDecAVJA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDecAVVA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgDecStaAV</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>searchSD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJiemacelue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZuiShishi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZuiLiuchang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>saviaModIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgFtpComTypRec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgFtpComTypImg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd8</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd9</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd13</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd16</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd20</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd25</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd36</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipTalk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPageSetOK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPageCallOK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPagePresetError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPagePresetVL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgRtspStaLisport</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgRtspStaStport</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgRtspStaPortnum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strActRecProChansel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strActSnapProChansel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strActLXProChansel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strActOutProChansel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_ACO_T_AS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSmokefire</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgTreeWireoload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWireOload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLevel1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLevel2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLevel3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLevel4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLevel5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLevel6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFUZE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BAOJINGLEIXING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHIPINZHEDANG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_WAIBUBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_CUNCHUQIMAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YINGPANMAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_CUNCHUQICUOWU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YINGPANCUOWU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BIANMAQIBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_JIANTINGBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_JIEMAQIBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DAKAISHIPIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BAOJINGSHENGYIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHENGYINWENJIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BOFANGBAOJINGSHENGYIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHEBEIMINGCHENG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BAOJINGDUANKOU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TONGDAOXUHAO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_CUNCHUQIXUHAO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YINGPANXUHAO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BENDISHURU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DAOCHUPEIZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_MORENLUJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DAORUPEIZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_XIANDINGMALIU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_KEBIANMALIU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_RTSPSHEZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_JIESHOUDIZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SUOYOULUXIANG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SUOYOUBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHOUDONGLUXIANG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_XIAZAILEIXING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SUOYOUTONGDAO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DUOLUHUIFANG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_CHUANKOUXUANZE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_XUANZESHENGJIWENJIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_WEBDUANKOU</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_XIAZAICHENGGONG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DNSSHEZHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_JIJIAOYAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_OUJIAOYAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BIAOZHIJIAOYAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_KONGJIAOYAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_ZHONGXINXI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_HUAZHIYOUXIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LIUCHANGXINGYOUXIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_MORENSHIJIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DANGQIANSHIJIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DENGLUSHEBEI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHISHIGAO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHISHIZHONG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHISHIDI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_MORENDENGJI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LIUCHANGDI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LIUCHANGZHONG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LIUCHANGGAO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_REDJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SMOKEFIREJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TRACEJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LIMITOUTJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_INBREAKJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_WANDERJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_STEMAGAINSTJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LEAVEJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LOSTJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SPRAYPAINTJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DONGTAIJIANCEBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHIPINDIUSHIBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SHIPINZHEDANGBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YINGPANMANBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YINGPANCUOWUBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_MEITIWENJIANZHONGDUAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PUTONGRECORD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_BAOJINGRECORD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DONGTAIJIANCERECORD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_CAOZUOCHENGONG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_CAOZUOSHIBAI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SETAUDIOVAL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_MAINAUDIOVALUE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_ASSIAUDIOVALUE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_AUDIOVOLUME</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PORTENGROSSED</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDKBDTP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSZTDPZ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJMPZ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBDJMTD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBDSZTD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMaLiuLeiXing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_ACO_Digi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageW_ACO_T_Digi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cfgTreeIVideoShenYan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAudioCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAudioInSrc</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_AUDIOVOLUMEL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_AUDIOVOLUMER</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_LianJieMoShi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PeiZhiXuHao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PeiZhiLieBiao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PeiZhiMingCheng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YuanChengTongDao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YuanChengTongDaoPeiZhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_ModiDigiChanName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_ModiDecChanName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_7</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_8</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_9</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_10</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_11</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_12</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_13</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_14</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_15</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_16</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_17</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_18</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_19</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_20</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_21</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_22</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_23</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_24</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_25</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_26</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_27</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_28</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_29</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_30</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_31</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDao_32</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SZTDSPDS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_FangDa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SuoXiao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_ShiChuangDaXiao</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>treeKBDCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TouMingChuanKou</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DaHuaJianPan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TongDaoXingHuo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PageTile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_THIRTEENSCREEN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TWENTYSCREEN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_TWENTYFIVESCREEN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_THIRTYTHREESCREEN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_FIVESCREEN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_PAGEBUTTOMTITLE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMVFLanNRelogDome</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_OSDFONTSIZE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_CODESVAC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VerInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BellNet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Server IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WorkOrderNo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CameraImage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HorReverse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VerReverse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EXPOSURE_AUTO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EXPOSURE_MANUAL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AESensitivity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ShadeCorr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BadCorr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>shutter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sunny</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>cloudy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Daylight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Incandescent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LongTimeBeen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mail attachment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FrontColor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackColor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DShowTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DShowTitle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SimulatorChn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WaterMark</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DeleteUserConfirm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP_SET_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ZhongXingBell</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log full</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>logStop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OnlyNumberChar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CapDvr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AllPic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ManualPic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ResultMax200</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SVACConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ISROI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ISROINK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SvacQPLevel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Area Set</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IsSVC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RcMode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>STMMode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IsExCode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IsTimeInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IsMonInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>STMBase</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>STMStrong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ROIConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SVCConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ExEncConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RCModeA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RCModeB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RCModeC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RCModeD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SVAC Area Set</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BLQuality</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SaveSucess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SaveFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ClearLogYesNo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ProtocolType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ErrorOutMaxCount</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VModeExist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TimeRecord</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TimePic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NetModel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Multcast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_net.MultiCastIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_net.MultiCastPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IsPWD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SetViedoDlg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PwdTip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AntiFlicker</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>50_indoor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>50_outdoor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>50_auto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>60_indoor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>60_outdoor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CT2800</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CT4650</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CT6500</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CardRecord</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CardRecordCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GroupData</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SrcIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SrcPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DesIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DesPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>StartPosition</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Displayer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ATM_Filed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>datagrp1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>disppos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>daytime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>evening</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>office</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TempColor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>fluorescent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ColdColor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NeuturalColor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WarmColor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IRCut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>YUVRange</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LeftUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RightUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LeftDown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RightDown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MenuLayer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PWDConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HD1Reboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PAAModel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LowPAA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HighPAA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color2WhiteBlack</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ForceColor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ColorAuto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ForceBlack</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>remark0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SVACViewType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ViewType1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ViewType2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ViewType3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PlatGays</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SIPServerNO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SIPServerPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SIPServerIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SIPServerDNS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SetNO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RegPWD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LSIPServerPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RegTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HeartCycle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HeartTimes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ChnInfoNO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AlarmInfoNO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AlarmLevel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HKKBD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MImage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DE_IPC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AutoShutter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DigitalZoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Illlumination</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AutoFocus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>white balance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide Dynamic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DigitReduceNoise</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Input rate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Long-focus limit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rollover</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ON</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AV mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shutter Priority</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Indoor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Outdoor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NorthSet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CameraOSD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CameraMenu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ExposureComp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ExposureValue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WiperCtrl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>InfraredCtrl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DoAllTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DoOnce</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AdvConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PrescanFreeze</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LowPower</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FunRunTemp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Retset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CameraImageHome</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AUTO_HOME</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PtzLink</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LinkNum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PowRetset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackWaitTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resolution0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Frequency</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AspectRatio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CameraImagePro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FunConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CameraConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SharpAdjust</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ExposureMode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ApertureAdjust</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ShutterAdjust</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WhiteBalance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TempEnable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SiteEnable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>radiating</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ShortCutMode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WarmCtrl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TempLower</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TempLimit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Demist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NeedRebootSet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WarmTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>second(0:Open)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Black</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Gray</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>White</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Red</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Green</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Blue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cyan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yellow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Magenta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CameraBlind</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Width</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Height</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SUVA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TRect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BRect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TLine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BLine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Signal strength</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TSHAKE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TFLOST</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TLIGHT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TDARK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>R/LAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SUVAInfoList</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Statistics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ready</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sharp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bright</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CStandard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSoft</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Normal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Acutance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MResistance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LowLevel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HighLevel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BELL30</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>dlgBellStaRegtS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BlueStar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auth-code</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RetryTimes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RConfigPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HaoWei</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HWServerCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HWFTPServerCfg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DownloadPeriod</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FTP IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FTP Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ServerName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RpuId</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TCPListenPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LocalPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HuaYan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SHSS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ApertureR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VideoHost</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>V8</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reconnecting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ReConnectDVR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ReConnectColse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SlowFrameRate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LocalSIPPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SuperUser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SensorType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ProfileType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NoVideoReboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EXPOSURE_TRAFFIC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LocalPTZ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ExOsdSet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Row1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Row2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Row3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Row4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Row5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Row6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BKlightComp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLight0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLight1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLight2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLight3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLight4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLight5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLight6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLight7</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLightOn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackLightOff</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WDR</source>
            <translation>WDR</translation>
        </message>
        <message>
            <source>WDRDefault</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WDRLEVEL1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WDRLEVEL2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WDRLEVEL3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>50_fast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>60_fast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>50_theatre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>60_theatre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SDLoopBackOut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LightInhibition</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NetInput</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DecodeControl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>acFrameType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>bAlarmCountEnble</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>bUploadEnble</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>bUploadPictureEnble</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>acAlarmCountTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>acUploadCountTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AllChannel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPv6Adress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubnetLength</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GatewayError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DNSError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>StandbyDNSError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PlatLog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MACError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IRLatch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BlackConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.ZoomUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.ZoomDown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Focus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.FocusUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.FocusDown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Aperture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.ApertureUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.ApertureDown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Mouse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.wiper</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Speed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Value</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.PreSet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.CruiseGroup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.HorRotation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.LineScan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Pattern</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.AuxOpen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.AuxClose</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color.ColorControl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color.Brightness</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color.Contrast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color.Saturation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Color.Hue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Other.Title</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Other.PicPath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Other.RecPath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Other.Reboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Other.RecSize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tab.Preview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Config.RebootPrompt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Conifg.RebootAndDefaultIPPrompt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OpenAllMain</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OpenAllSub</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CloseAll</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log_net_abort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log_net_resume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log_no_disk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logAddGroup</source>
            <translation>Add Group</translation>
        </message>
        <message>
            <source>info_log.logAddUser</source>
            <translation>Add User</translation>
        </message>
        <message>
            <source>info_log.logAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logAlarmEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logAutomaticRecord</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logBackup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>info_log.logBackupError</source>
            <translation>Backup Error</translation>
        </message>
        <message>
            <source>info_log.logBlindEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logBlindIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logCrossLineIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logCrossLineEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logAreaIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logAreaEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logClear</source>
            <translation>Clear Log</translation>
        </message>
        <message>
            <source>info_log.logClosedRecord</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logConfLoad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logConfSave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logDeleteGroup</source>
            <translation>Delete Group</translation>
        </message>
        <message>
            <source>info_log.logDeleteUser</source>
            <translation>Delete User</translation>
        </message>
        <message>
            <source>info_log.logFSError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logFilterTip</source>
            <translation>Choose the log types to show.</translation>
        </message>
        <message>
            <source>info_log.logHddFormat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddNoSpace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddRead</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddTypeRE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddTypeRO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddTypeRW</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddTypeSS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddWrite</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logLogin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logLogout</source>
            <translation>Logout</translation>
        </message>
        <message>
            <source>info_log.logLossEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logLossIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logManualRecordStart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logManualRecordStop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logModifyGroup</source>
            <translation>Modify Group</translation>
        </message>
        <message>
            <source>info_log.logModifyUser</source>
            <translation>Modify User</translation>
        </message>
        <message>
            <source>info_log.logMotionEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logMotionIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logNetAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logReboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logRecDownload</source>
            <translation>Recording Download</translation>
        </message>
        <message>
            <source>info_log.logRecPlayback</source>
            <translation>Recording Playback</translation>
        </message>
        <message>
            <source>info_log.logRecSearch</source>
            <translation>Recording Search</translation>
        </message>
        <message>
            <source>info_log.logSelAlarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>info_log.logSelClear</source>
            <translation>Clear Log</translation>
        </message>
        <message>
            <source>info_log.logSelPlayback</source>
            <translation>Playback</translation>
        </message>
        <message>
            <source>info_log.logSelRecord</source>
            <translation>Recording</translation>
        </message>
        <message>
            <source>info_log.logSelStorage</source>
            <translation>Storage</translation>
        </message>
        <message>
            <source>info_log.logSelSystem</source>
            <translation>System</translation>
        </message>
        <message>
            <source>info_log.logShut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logUnknown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logatmset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logguiset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logtitle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_adduser.ushare</source>
            <translation>Allow Shared Login</translation>
        </message>
        <message>
            <source>ugm_authority.ModifyLanguage</source>
            <translation>Change Language</translation>
        </message>
        <message>
            <source>ugm_authority.ModifyVideoMode</source>
            <translation>Change Video Mode</translation>
        </message>
        <message>
            <source>ugm_main.deluser</source>
            <translation>Delete User</translation>
        </message>
        <message>
            <source>ugm_main.fntip</source>
            <translation>Select a user or group to see its rights.</translation>
        </message>
        <message>
            <source>ugm_main.ugmset_tip</source>
            <translation>Changes to user accounts take effect immediately.</translation>
        </message>
        <message>
            <source>ugm_main.userSt_LoginLocal</source>
            <translation>Logged In Locally</translation>
        </message>
        <message>
            <source>ugm_main.userSt_LoginNet</source>
            <translation>Logged In over Network</translation>
        </message>
        <message>
            <source>ugm_main.userSt_Stoped</source>
            <translation>Disabled</translation>
        </message>
        <message>
            <source>ugm_main.user_default</source>
            <translation>Default User</translation>
        </message>
        <message>
            <source>ugm_modgroup.group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>ugm_modpwd.confirm_passwd</source>
            <translation>Confirm Password</translation>
        </message>
        <message>
            <source>ugm_modpwd.old_passwd</source>
            <translation>Old Password</translation>
        </message>
        <message>
            <source>ugm_msg.account_locked</source>
            <translation>The account is locked.</translation>
        </message>
        <message>
            <source>ugm_msg.account_used</source>
            <translation>The account is in use.</translation>
        </message>
        <message>
            <source>ugm_msg.can_not_del_this_user</source>
            <translation>This user cannot be deleted.</translation>
        </message>
        <message>
            <source>ugm_msg.can_not_mod_this_user</source>
            <translation>This user cannot be modified.</translation>
        </message>
        <message>
            <source>ugm_msg.no_select_user</source>
            <translation>No user selected.</translation>
        </message>
        <message>
            <source>ugm_msg.empty_name</source>
            <translation>The name cannot be empty.</translation>
        </message>
        <message>
            <source>ugm_msg.outof_dsp_power</source>
            <translation>The device's processing capacity is exceeded.</translation>
        </message>
        <message>
            <source>ugm_msg.save_cfg_failed</source>
            <translation>Saving the configuration failed.</translation>
        </message>
        <message>
            <source>ugm_msg.user_password_invalidchar</source>
            <translation>The password contains invalid characters.</translation>
        </message>
        <message>
            <source>ugm_loginType.GUI</source>
            <translation>Local GUI</translation>
        </message>
        <message>
            <source>ugm_msg.no_authority</source>
            <translation>You have no right for this operation.</translation>
        </message>
        <message>
            <source>ugm_loginType.Console</source>
            <translation>Console</translation>
        </message>
        <message>
            <source>ugm_loginType.DVRIP-Web</source>
            <translation>Web</translation>
        </message>
        <message>
            <source>ugm_loginType.DVRIP-EPSS</source>
            <translation>EPSS</translation>
        </message>
        <message>
            <source>ugm_loginType.DVRIP-Mobile</source>
            <translation>Mobile</translation>
        </message>
        <message>
            <source>ugm_loginType.DVRIP-Server</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>ugm_loginType.DVRIP-Upgrade</source>
            <translation>Upgrade</translation>
        </message>
        <message>
            <source>ugm_loginType.DVRIP-AutoSearch</source>
            <translation>Auto Search</translation>
        </message>
        <message>
            <source>ugm_loginType.DVRIP-NetKeyboard</source>
            <translation>Network Keyboard</translation>
        </message>
        <message>
            <source>ugm_msg.user_authority_larger</source>
            <translation>The user's rights exceed those of the group.</translation>
        </message>
        <message>
            <source>titles.nohdd</source>
            <translation>No HDD</translation>
        </message>
        <message>
            <source>info_log.logIllegalAccess</source>
            <translation>Illegal Access</translation>
        </message>
        <message>
            <source>info_log.logLockUser</source>
            <translation>Lock User</translation>
        </message>
        <message>
            <source>info_log.logModifyPassword</source>
            <translation>Modify Password</translation>
        </message>
        <message>
            <source>info_alarm.ipconflict</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.hdderror</source>
            <translation>HDD Error</translation>
        </message>
        <message>
            <source>The limit of package by time is 15-60min!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The limit of package by size is 200-1024M!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Operate succeed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Operate failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The tour number is running,can not be deleted!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No power to manage the device!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enable Zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Close All Channels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File Format</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The channel is being playback,stop playing to download?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The preset point already exist!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The name of preset point already exist!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>can not be empty!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cloud ID is invalid!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select the file to play!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>this channel is playing, please close it first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>open netdata failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>open decode failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one device.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect device first, please!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download FileName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Prompt:If it is closed,please open in the System's About option.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure you really want to resume previous monitor mode?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do not prompt in the future.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>ChangePath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Path:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FileName:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Don't Show Next Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Management</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device List</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DDNS Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Total Channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm Channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Startup DSP-Card</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No power to manage devices!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No power to reboot!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to reboot the device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please first login the decice</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No power to monitor!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the searching condition!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>the result of requry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Extern Stream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to open audio collection!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to open decode!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select a recorder!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please make sure the device is disconnected before modifying the device information.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please make sure the device is disconnected before deleting the device information.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to Delete name is : %s 's device?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Name is invalid!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Name is too longer!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Domain name is invalid!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Domain Name is too longer!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device ip is invalid!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The name of DDNS is invalid!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The name of DDNS is too longer!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The channel's number must be between 1 and 16!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The alarm's number must be between 1 and 16!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The name of this device has existed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP or domain name of this device has existed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The settings of DDNS has existed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>XML failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exceed the max supports channels!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reboot device is failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The device does not support multiple-channel preview!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No video</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Capture Picture faild!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>High Picture Quality</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Low Picture Quality</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SIT unsuccessful!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is initialize decode card </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>configing file</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User name or password is invalid.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exception Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wait TimeOut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Initizeing viedo.....,</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to initalize Decode Card.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ready Login</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced &gt;&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Advanced &lt;&lt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No power to control PTZ!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>File play</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time section play</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The card is null!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The card is longer!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download is finished!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No power to query record!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invalid Time data, please input again!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading now, please wait...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download File error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure canceling download?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search Time Out!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Query failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No record.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Picture.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Initial Licence failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Do you want to close RizorErovar?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Single play</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Playing...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open file failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Jalaali</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Aux</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SIT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wiper</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Speed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Net Surveillance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Left Borderline</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Right Borderline</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto-Tour Line</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The value cannot be empty!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Network is error.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Password is error.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The user is not exited.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Login is overtime.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The user has logined.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The user is locked.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The user is stopped.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The user is invalid.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>System is busying.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It cann't find the device.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SynchroTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Normal setting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AlarmLink setting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ProjectName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm Property</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm Prompt Sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Watch Warn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm_DiskError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm_SoundDetecet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm_LocalDiskFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Video Channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add &lt;&lt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Del &gt;&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one channel.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one AlarmPort.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one channel or alarmport, not device.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RemoteConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one device first</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please login device first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Operate log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Describe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>connect failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>disconnect.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>connect successful.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to parse domain name.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to parse DDNS.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notify</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Prompt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Monitor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Device Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_INFO</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_VideoNo. I/O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Software Version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Free Space/Volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Every Sunday</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_1 Day ago</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_2 Days ago</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_3 Days ago</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_4 Days ago</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_7 Days ago</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_30 Days ago</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_LOG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Log Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Clear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Stop Record</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Save as</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Normal Stream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Extra Stream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Bit Rate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Rec_Motion</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Rec_Alarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Assistant_1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Assistant_2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Assistant_3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Record Info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Regular</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Period 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Period 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Period 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Period 4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Period 5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Period 6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_All Week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_PTZMatrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Max TCP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_HTTPS Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_SSL Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Interface</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_E-MAIL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Aim Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_CC Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Bcc Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Subject.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_10MBase-T</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_10MBase-T full-duplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_100MBase-TX</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_100M full-duplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_10M/100M Adapted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Alarm Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Log Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_NFS Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Ftp Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_PPPoE Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_DDNS Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_DNS Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Regist IP:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_DDNS: host-name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_DDNS Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Server Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Config Alia</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_File Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_FTP Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_FTP path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_HDD MANAGEMENT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_VIDEO MATRIX</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Clear Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Set as read-write</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Set as read-only</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Error recovery</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Control HDD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Video Output</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Group.1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Group.2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Group.3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Group.4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Group.5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Group.6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_All Channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Source of alarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Upload Server</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Send E-Mail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Local Tip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_(Channel)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Save lost!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Save success</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Default Path:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Load ConfigData</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Save ConfigData</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Warning!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Set Group</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Group Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Set Power</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Password is not matched!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Operation failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Operation failed!Invalid character in username!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Operation failed!Invalid character in group name!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Group name exists!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_User name exists!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_The username is requisite!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_The group name is requisite!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Can't create a group without any rights!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Can't create a user without any rights!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Can't modify the right which is used by some user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Sure to Delete </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Delete unsuccessful,it may be reserved group!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Delete unsuccessful,it may be reserved user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Can't edit reserved user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Can't edit yourself except the password!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Old password is error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Failed to get user information!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_This user exist!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Success to add user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Fail to add user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Success to modify user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Fail to modify user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Are you sure to delete the user</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Success to delete user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Fail to delete user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Success to modify password!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Error password!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Fail to modify password!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_This group exist!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Success to add group!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Fail to add group!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Success to modify group!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Fail to modify group!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Are you sure to delete the group</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Success to delete group!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Fail to delete group!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Name is needed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Error to confirm password!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Can not modify reserved user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Can not delete reserved user!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Add User</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Add Group</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Auto-Reboot System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Auto-Delete Old Files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Web Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Device NO.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Msg Interval</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_State URL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Image URL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_SNAP mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Fluency first</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Worst</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Worse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Better</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Period</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Set Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Ignored Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Sound path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Dev_Disconnect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Alarm Latch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Tour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_MilSec</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_The group if reserved!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Login Device&gt;&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Please select login devices</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_AlarmWindowNum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_The account and the password cannot be same.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_The length of password should be greater than 6.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_The password must contain the character.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_The password must contain the numeral.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Display Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_CtrlPanel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Time Transparence</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Channel Transparence</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Opacity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Translucence</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Transparence</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Time Sheet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Timer Set</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Limit BitRate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Re. BitRate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Highspeed downloading</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_HDD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Normal Reboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Device Shut Down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Abnormity Reboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Save Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Load Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_User Login</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_User Logout</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_File System error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Storage device Write Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Storage device Read Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Storage device No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Set Storage device Type </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Format Storage device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Alarm End</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Channel No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Start Record</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Clear Log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Net Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Record Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Motion Detect Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Alarm Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Channel Title Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Mail Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Preview image Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_PPPOE Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_DDNS Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Sniffer Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_DSP Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Color Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Config Info</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Preset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Pattern</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_ADVANCED CONTROL.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Recording Control</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Load Config Timeout!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_The residual percentage of storage device is </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Alarm In.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_NetAlarm In.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Search Log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Record Backup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Record Backup Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Snap Interval</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Snap_Spring</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Aim Address 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Aim Address 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Aim Address 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Sender</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_TimeSetting Error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_If new IP is different from the device saved,you must use new IP to connect the device after saving config successful!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Day(s) Ago</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_If new HTTP port is different from the device saved,the device must be reboot for have effect after saving config successful!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_If this information is different from the device saved,the divice will auto reboot after saving config successful!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_File Error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Load lost!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Load success</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_User can't outdo rights which group is selected!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_If new Information of Host is different from the device saved,the device must be reboot for have effect after saving config successful!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_If new TCP port is different from the device saved,the device must be reboot for have effect after saving config successful!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Please sure yourself have rights to operate this function!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_SNAP &amp; WATERMARK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_WaterMark Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Steam Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_WMK. Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_WMK. Character</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Character</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Modify videoformat the device will reboot, sure to modify?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Modify LanguageType the device will reboot, sure to modify?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_CS Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_CSIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_CS Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Alive Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Alive IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Alive Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Alive Interval</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Reg Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Reg Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Authorize IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Authorize Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Authorize Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Authorize Password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ACS IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ACS Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ACS Username</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ACS Password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Updata</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Updata Interval</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Device Positon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ConnPass</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Func Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Device Pin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ACS Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ACS URL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ACS User</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ACS Psw</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Local User</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Local Psw</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Tr IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Tr Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_CS IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_NetBandUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Server ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_SIP IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_SIP Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_RTSP Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FD ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FD Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FD Password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Channel ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_CMS IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_CMS Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Manage IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Manage Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_IP Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Nat Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Server subIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Local IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Nat IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_CDMA Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_useCDMA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Net IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Net Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Surrogate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_SOAP URL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Reserve</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_NO.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_SSID Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_SSID List</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_SSID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Encryptione</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_IP Set</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Mask</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Apply</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Adhoc</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Infrastructure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Encrption</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_WEP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_WEP64bit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_WEP128bit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Key type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ASCII</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Hex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Dest IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Dest Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FrameID1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FrameID2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FrameID3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FrameID4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FrameID5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_FrameID6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Offset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Field1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Field2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Field3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Field4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Please input 5 ASIIC !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Please input 10 HEX !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Please input 13 ASIIC !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Please input 26 HEX  !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Input Keys int ID 1 are differ!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Input Keys int ID 2 are differ!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Input Keys int ID 3 are differ!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Input Keys int ID 4 are differ!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Searching......</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_WEP Key Check</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_EXTEND FUNCTION</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Wireless</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Alarm Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_In Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Out Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_In Pattern</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Out Pattern</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Remote Address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Efect Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Smooth Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Defend The Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Infrared</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_I Frame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Bit Rate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Sample Rate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Sample Bit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_DNS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_If new Language is different from the device saved,the device must be reboot for have effect after saving config successful!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_(Or press right button of mouse)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_CHINESE(T)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_ITALIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_SPANISH</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_JAPANESE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_RUSSIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_FRENCH</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_GERMAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_PORTUGUESE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_TURKEY</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_POLISH</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_ROMANIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_HUNGARIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_FINNISH</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_ESTONIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_KOREAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_FARSI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_DANSK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_IDE Alarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_IDE Low</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Inure Latch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Server Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Anonymity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Select all</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_DISPLAY</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Strong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Weak</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/60</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/100</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/250</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/500</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/1000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/2000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/4000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/10000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_ME_1/100000</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Color_ON</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Color_OFF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_AutoColor2BW</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Host IP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Host Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Interval(s)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Video Group</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Tour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Matrix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Audio Alarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Storage Station</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Remote Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Mobile Storage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Remote Storage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_MD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Upload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Storage_msg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Max Connect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Playback</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Monitor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Monitor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_01 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_02 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_03 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_04 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_05 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_06 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_07 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_08 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_09 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_10 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_11 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_12 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_13 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_14 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_15 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Replay_16 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_Control</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_r_DataFormat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_InfraredNo. I/O</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_WIRemoteNo.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_UNKNOWABLE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Channel State</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_NAS Enable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_NAS path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_FTP mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_SMB mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Storage Setting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Record Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Net Normal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Local Storage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Net Storage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Net Abnormity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Exigency Storage(Local)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Remote Path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_SLOVAKIAN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_(L)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_(N)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Export Path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Export Complete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Import Error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Import Fail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Import Success</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Initiative</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_NFS mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_Auto Lens</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>C_Osd Transparence</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Single Frame Backward</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Single Frame Forkward</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CloseWindow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local Record</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OneScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FourScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SixScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EigthScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NineScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SixteenScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ThirtySixScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SixtyFourScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MonitorTask</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ProjectList</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Include subItem</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modify</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mission</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Window</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MissionName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DropChannel from left devicetree to this list,make sure the channel exists the stream type that you add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WindowNum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NewMonitorMission</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ModifyMonitorMission</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ModifyMonitorProject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Task name can't be empty!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The name should be less than 64!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This task has exited!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create task failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Window %d</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You have changed the mission, do you want to save it or not?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You must selcet a task item first!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This task is now running!Can't be changed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All Windows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This task is now running!Can't be deleted!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to delete this project?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to delete this mission?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to delete!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please add some tasks firstly!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select a task firstly!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time is exist!Can't be added!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select a subItem first!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to delete this item?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project name can't be empty!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This project has exited!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project is now running.Can't be changed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You must selcet a project item first!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Project is now running.Can't be deleted!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to delete project!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubItem</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NewMonitorProject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>confirm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Old password is error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Password is not matched!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to exit the client?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select the file to download.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Password is not empty!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can't find the project!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User Attribute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Group Attribute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Describe:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Users:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modify_User_Now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Devices:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modify_Device_Now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Right List</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rights:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modify_Right_Now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop Use</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User Locked</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel Modify</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Old Password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Right_logview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Right_ElectricMap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You no rigth to ptz controll.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You no rigth to color controll.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You no rigth to MonitorPlan controll.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You no rigth to playback</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You no rigth to logview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You no rigth to userManager.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You no rigth to Record controll.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The User exists!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The group exists!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add group failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add User failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The group name is not allowed empty!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Group Name:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Right Choose:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Choose:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to delete this group, group name is: %s </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The group contains user accounts,are you sure to delete this group, group name is: %s </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to delete this user, user name is: %s </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The change will be effective after restarting the client! Would you like to restart it now?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stay time can't be empty!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The stay time should be between 10 seconds and 12 hours!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RecordBackup Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Packet Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Overwrite</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RemoteDisk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Channel List</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Total Bytes(MB)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free Bytes(MB)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LocalSetting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Browse:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RecordRule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PictureRule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AutoRun when PC boot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start with the last state</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Year</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TimePeriods</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Period 1:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Period 2:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Period 3:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Period 4:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Period 5:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Period 6:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RealBackup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>StartRealBackUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackupConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Now is backuping, if you want to modify backupConfig, please stop backup first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Source</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>End time can not be earlier than the start time!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disk list</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Used Bytes(MB)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(%)Free</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Disk Space!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Write error,maybe disk error or busy!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Data!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Power!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>login success!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>login Failed!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disconnect!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start BackUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop BackUp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>start download DVR's data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>is no record</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm_Sensor VideoLink</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm_Motion VideoLink</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to close realbackup?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device_StopTalk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device_StartTalk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Maybe user is not Reuseable!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reservetime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AlarmPackTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MOTION</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Link Alarm seting for Backup will be useful after restart the backup progress!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All_Device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search Log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Real Log information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm Search log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No Record</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>It will clear all the Alarm log that writed in the disk</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paging Display</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loging successful </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Video Channel/port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ALARM_Decorder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Alarm Link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input an prePoint!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input an loopPoint!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input an prePoint betweem 1 and 128 !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input an loopPoint betweem 1 and 128 !</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the right loopPoint number range</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the right prePoint number range</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Login.Username:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Login.Password:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Login.Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Move To</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.PresetPoint Set</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.StayTime(s)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Auxiliary</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Tour set</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Scan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.sureclear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.suredelete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.addpreset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.delpreset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.cleartour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.AuxTip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LoopPoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New LoopPoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modify LoopPoint</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Func.Division</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Func.MonitorProject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Func.Backup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Channel.Capture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Channel.Control</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Playback.PreOneFrame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Playback.NextOneFrame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Playback.NextFile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Playback.OpenFile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Login out</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You no rigth to electric map controll.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Map</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Picture Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Picture Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Picture File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Picture Description</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Picture Path</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Browse</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fail to save!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open All Channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Input error for the looppoint!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the looppoint and prePoint completely!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The interval must be selected between 1 and 255!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Input error for the Prepoint!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one prePoint!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select an loopPoint!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The speed must between 1 and 15!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LinkCapture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AlarmPicPath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Fac</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DVR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DECORDER</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VGA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OLDPRODUCT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_S</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_D</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>F_X</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PacketType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Packet_Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Packet_Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Capture Delay Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Digit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No recordinfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Load error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Load over</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>One of the channel is downloading Now!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to load these files?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TimeLoad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Progress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DownList</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Device has not connected,Please first connect the Device!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Query failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pic Qual</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can not delete the group you have in!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can not delete ownself!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Non-Decoder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remote Channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AV DECODE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect Mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Polling shows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Single Link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Multi Link</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Port Num</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Access Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MainStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remote Channel Configure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one Decorder Device!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please First Connect the Decorder Device!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Get decorder configure error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one Channel!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set decorder configure error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Init error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the configure name!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please Select the link type!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the device Ip!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the Port!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Protocol type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Decode Access</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HUANGHE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SONY</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SANYANG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SANSUMG</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>STARNET</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Device</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add group error,make sure if the group name is exist!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The window number should be less than 64!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The lines and the rows number should bigger than 0!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can't find the decorder channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubWindow Split</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete Relation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tour Configure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start Tour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop Tour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Split</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Window Resplit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update channel name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select one window that is linked with decorder device!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Can't find the device in the map,maybe is delete!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Get decorder tour info error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set decorder tour info error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The Window is not linked with the decorder channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Multiplay now,please first close multiplay!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Are you sure to delete it?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All subitems in this map will be deleted as well! Continue?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The picture is being used!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error to copy the picture!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to add image!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed to modify image!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the picture's name!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit Picture!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modify Picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete Picture</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The description of picture should not be greater than 256 bytes!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The picture file is too big or deleted! Please change another picture, otherwise you can not use it!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Login</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Always Top</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>always</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The node is located in another map!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This device dont' support the function!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The synchro time is error,it must between 0 and 23!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Sync Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sync time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sync time when device login</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open All SubStream1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open All MainStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open All Channel by Auto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the group name!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MergerLoad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time interval must be less than 2 hours!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubStream1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubStream2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubStream3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SubStream4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This device don't have this function!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stream type value must between 1 and 5!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mode 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mode 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mode 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BulkLoad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The channel don't accept this type of stream!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please choose a picture!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This picture's name was used!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>There is only one trace line!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the auxility value!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Single screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TV WALL Mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Decode Mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save To File</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The serio number is out of date!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown error!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please input the serio number!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Year must be more than 1969!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Year must be less than 2038!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%s is running!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Record Plan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto Select Stream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%s is recording, do you want to exit the background process?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Config</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FanHui</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCMulAddr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCJianDanHuiFu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCWanQuanHuiFu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCJianDanHuiFuCanShu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCWanQuanHuiFuCanShu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCSDKPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCSPLXSPL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCSPLXFHL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCnight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCServerRenzheng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Administrator</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Operator</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>StandardUser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth0</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth4</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth5</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth6</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth7</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth8</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth9</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth10</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ipc_user_auth11</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ChannelManagement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpCancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpNetError</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UpgradeProgress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpTitle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNowVar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNetVar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDJCK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpInfo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpBtn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strVer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ExposureTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ReduceNoiseLevel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Limit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>comstring.rotate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DayToNightValue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FilterTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>UpDown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LeftRight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Center</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AutoSwitch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IrAutoSwitch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DayToNightParam</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_YIDONGZHENCE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_VerDate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSwitchWay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHaveNew</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpNow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAfterLoad</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open All SubStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>StartGoPC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>StandbyTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sch_main.selectall</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Str_MainWindow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Str_MinWindow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.sysupdatesuccess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.sysupdatefail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.ntpupdatetime_success</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.ntpupdatetime_fail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.config_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.general_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.network_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.encode_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.channel_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.motion_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.camera_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.Record_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.Alarm_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.Snap_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.PTZ_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.CROSS_LINE_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_INTRUSION_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_comm</source>
            <translation>General Settings</translation>
        </message>
        <message>
            <source>info_log.cfg_code</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_net</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_image</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_email</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_ntp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_ddns</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_upnp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_cloud</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_detect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_blind</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_chnname</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_roi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_NAS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_LineCross</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_AreaIntrusion</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The client will logout after &lt;%d&gt; seconds ...</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device channel mode has been changed,please login again!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>E_SlowFast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Filename can not contain any of the following characters:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EventSnap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>AlarmSnap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAreaNum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUpGrade</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNoTaste</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAreaName</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPicFormat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiskNum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strServerIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFilePath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMountType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strtestOK</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strtestFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strtest</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSpace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not Initialized</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Offline</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDrawRgn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strEnableClossLine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWarningLine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDirect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRecLink</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SmartEvent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCrossLine</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SYS_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DBACCESS_FAIL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ALLOC_RES_FAIL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>INNER_OP_FAIL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EXEC_ORDER_CALL_FAIL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EXEC_ORDER_RET_FAIL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FILE_NONENTITY</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OTHER_FAIL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>REDIRECT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PARAM_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ERROR_FUNCID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MSG_PAST_TIME</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SYS_NO_GRANT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>USERNAME_FORMAT_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PROTOCOL_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PLAY_FAIL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO_CONNECT_CAMERA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PLAYING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO_PLAY</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NONSUP_VENDOR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CAMERA_OFFLINE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACCOUNT_HAVE_EXPIRED</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACCOUNT_NO_ACTIVE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACCOUNT_DEBT_STOP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NOT_ALLOW_REG_NOPERM</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SECCODE_HAVE_EXPIRED</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SECCODE_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NO_IDLE_STREAMSERVER</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>USER_NO_LOGIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ACCOUNT_LEN_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EMP_ACC_USERID_NOT_EXIST</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPADDR_BAN_LOGIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CLIENTID_NOT_ALLOW_LOGIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>TIMESECT_NOT_ALLOW_CAMERA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>VOD_FILE_NOT_EXIST</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>REJECT_LOGIN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OBJ_NOT_EXIST</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>USERID_ERROR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAreaSmartEvent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTimeThreshold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPercent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strOnScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>BackUp restart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dynamic Tracking</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd64</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OperationAndControl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MaintenanceAndManagement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMainView</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strEMap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLogSearch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUserManager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDeviceManager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strConfiguration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRecordManager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAlarmManager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_MainView</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_Playback</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_EMap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_LogSearch</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_UserManager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_DeviceManage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_Configuration</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_RecordManager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_AlarmManager</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NoAddDevice:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Network Section:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All Devices:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Online:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strManualAdd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SmartIR Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SmartIR Open</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IR Always on</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IR Always off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Flash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhongjianchen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_RemoteConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_MonitorProject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selected devices will be deleted,are you sure to delete them?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strView</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPreviewMap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strEidtMap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAddArea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strEditArea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDelArea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMapSave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strModifyMap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDeleteMap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select an area!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click here to add a map!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select an area or a spot!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please close the playing or downloading channels  first.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAlarmEvent</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMaximize</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAutoHide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strClear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCloseAllShowWindow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strjichajiyong</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHardDiskSet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHardDiskBaseConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHardDiskAdvanceConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strHardDiskSmart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShuxing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZongrongliang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShengyurongliang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPanzu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTongyongpeizhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strXunhuan</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeigeshihua</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYingpanpeizhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPeie</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYiyongluxiangpeie</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYiyongtupianpeie</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYingpanzongrongliang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLuxiangpeie</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTupianpeie</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShengyupeierongliang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strESATA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShangcizijianshijian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWendu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShiyongshijian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZijianleixing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJianduanxing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKuozhanxing</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strKaishizijian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTingzhizijian</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShuxingmingcheng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strValue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWorst</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strThreshold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRawvalue</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAdvancedConfigSave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZongpeiedayuzongrongliang</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZijiantongguo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZijianshibai</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFormatTip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>internalIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZhumaliucanshu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZimaliucanshu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFasheng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LocalSetting Tip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP/Yuming</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>EventRecord</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wide Dynamic2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRecordSpace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPictureSpace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logConfSaveformat</source>
            <translation>Save Configuration</translation>
        </message>
        <message>
            <source>titles.recworksheet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.mtdworksheet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.almworksheet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.userset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.groupset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.intworksheet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logPicDownload</source>
            <translation>Picture Download</translation>
        </message>
        <message>
            <source>info_log.camera_exp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.camera_anf</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.camera_wb</source>
            <translation>Camera White Balance</translation>
        </message>
        <message>
            <source>info_log.camera_icr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.camera_nr</source>
            <translation>Camera Noise Reduction</translation>
        </message>
        <message>
            <source>info_log.camera_ldc</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.camera_camma</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.window_index</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>assist_func.imgconf</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>smartShow</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNormalPlayBack</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strEventPlayBack</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTimeBefore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTimeDelay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPlayBackEventSpill</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_Audio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>NoVideo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNoenoughspace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiskFreeLittle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIA</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select a folder to save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPeie(Space)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPeie(Time)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLuxiangpeie(Day)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LowLight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_NAT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_Detete_NAS_with_none_choice</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_Delete_NAS_ensure</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strThirdStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device Exception</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_msg.passwd_rules</source>
            <translation>The password must be 8 to 32 characters and combine letters and digits.</translation>
        </message>
        <message>
            <source>titles.activate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_msg.passwd_too_short</source>
            <translation>The password is too short.</translation>
        </message>
        <message>
            <source>ugm_msg.passwd_illegal</source>
            <translation>The password is invalid.</translation>
        </message>
        <message>
            <source>DEVICE_NO_ACTIVE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DeviceNoActive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SaveView</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_upnp_tm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Itemsleftbehind</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lostitems</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoneentry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Leavethearea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fastmoving</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FaceRecognition</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIPPortModify</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAudioEncode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAudioIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAudioInVolume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLogRtsp</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDevActive</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.Storage_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strZoneentryAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLeavetheareaAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFastmovingAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strItemsleftbehindAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLostitemsAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strFaceRecognitionAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaInIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaInEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaOutIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaOutEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaMoveIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaMoveEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaLeftIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaLeftEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaLoseIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaLoseEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaDetectIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaDetectEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaWanderDetectIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logSmartAreaWanderDetectEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_IN_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_OUT_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_MOVE_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_LEFT_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_LOSE_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_DETECT_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCloudStorage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCloudType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strunbind</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>struploadPath</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>struploadType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strOpenUrl</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strInputKey</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strinterestArea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBinding</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBindFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBind</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strbindun</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBinded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strisRemoveBind</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strspaceFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strOtherTesting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strTongbu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strYibu</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPortConflict</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRecordLock</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strConnectFull</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMICDecreaseNoise</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.IP_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNASFilePathExistAlready</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OFF</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_Login_Way</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_Discon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_Mask</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_OnlineDevice</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAutomaticIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCommandSendSuccessful</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCommandSendFail</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd10</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_OSD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_CSBind</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_CSAPP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strEraser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errNoFileInDownTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.Setsystime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_AutoMaintain</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OnlyNumberLetterDout</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>WDR_Close</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>DWDR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWanderDetect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strJourney</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strOffset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWeight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIPConflict</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQuickSet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strLinkParam</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errSameNetworkSegment</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>comstring.asktoformat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBackup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPersonGather</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_RENYUANJUJIBAOJING</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStopCar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStopCarAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strConflict</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNoConflict</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.parkEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.parkIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.crowEnd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.crowIn</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_PAIHUAI_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_PARK_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.AREA_PERSONGATHER_default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_net.cs_bindRedo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIPPortHTTPSModify</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMPortTcpHttpsReIE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCertPrivate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCertReq</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strInstallWay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strInstallCertGenerated</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strInstalledCert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCreInstallCert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strReq</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCreate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strInstall</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strGenerate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQueryCert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>srtOwer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIssuer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strIlleagelCert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNoFile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strChangeCertEanbleNeedReboot</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCountry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDomainOrIP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strValidity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strProvience</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strArea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strOrginization</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strUnit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNoContainChinese</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCantBeEmpty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strInleagelCountry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>srtInlegelValidity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strValidityRange</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStartAudioErr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStartTalkErr</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CVBS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSinglePic</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strOutput</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>srtDownload</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strDiskNoFree</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_DefaultRoute</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_EnrthNet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.playback_in</source>
            <translation>Playback Started</translation>
        </message>
        <message>
            <source>info_log.playback_out</source>
            <translation>Playback Stopped</translation>
        </message>
        <message>
            <source>strErrTimeFormat</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strErrInvalidTime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgMPortTcpHttpsRtspReIE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddDelete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.logHddAdd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strVerModel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strunavailable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_net.iperror3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSelectOneDevice</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IPCh_wizard.autoiptip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBindState</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>net.namepasswd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LPR day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>LPR night</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strPicDownloading</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strViewingimage</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>conf_file.encode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>smartTrace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strShowPicFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>errMsgNoViewOnChaRemPla</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_authdisp.Monitor_33</source>
            <translation>Live View Channel 33</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_34</source>
            <translation>Live View Channel 34</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_35</source>
            <translation>Live View Channel 35</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_36</source>
            <translation>Live View Channel 36</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_37</source>
            <translation>Live View Channel 37</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_38</source>
            <translation>Live View Channel 38</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_39</source>
            <translation>Live View Channel 39</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_40</source>
            <translation>Live View Channel 40</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_41</source>
            <translation>Live View Channel 41</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_42</source>
            <translation>Live View Channel 42</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_43</source>
            <translation>Live View Channel 43</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_44</source>
            <translation>Live View Channel 44</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_45</source>
            <translation>Live View Channel 45</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_46</source>
            <translation>Live View Channel 46</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_47</source>
            <translation>Live View Channel 47</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_48</source>
            <translation>Live View Channel 48</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_49</source>
            <translation>Live View Channel 49</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_50</source>
            <translation>Live View Channel 50</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_51</source>
            <translation>Live View Channel 51</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_52</source>
            <translation>Live View Channel 52</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_53</source>
            <translation>Live View Channel 53</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_54</source>
            <translation>Live View Channel 54</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_55</source>
            <translation>Live View Channel 55</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_56</source>
            <translation>Live View Channel 56</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_57</source>
            <translation>Live View Channel 57</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_58</source>
            <translation>Live View Channel 58</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_59</source>
            <translation>Live View Channel 59</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_60</source>
            <translation>Live View Channel 60</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_61</source>
            <translation>Live View Channel 61</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_62</source>
            <translation>Live View Channel 62</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_63</source>
            <translation>Live View Channel 63</translation>
        </message>
        <message>
            <source>ugm_authdisp.Monitor_64</source>
            <translation>Live View Channel 64</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_33</source>
            <translation>Remote Live View Channel 33</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_34</source>
            <translation>Remote Live View Channel 34</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_35</source>
            <translation>Remote Live View Channel 35</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_36</source>
            <translation>Remote Live View Channel 36</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_37</source>
            <translation>Remote Live View Channel 37</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_38</source>
            <translation>Remote Live View Channel 38</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_39</source>
            <translation>Remote Live View Channel 39</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_40</source>
            <translation>Remote Live View Channel 40</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_41</source>
            <translation>Remote Live View Channel 41</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_42</source>
            <translation>Remote Live View Channel 42</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_43</source>
            <translation>Remote Live View Channel 43</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_44</source>
            <translation>Remote Live View Channel 44</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_45</source>
            <translation>Remote Live View Channel 45</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_46</source>
            <translation>Remote Live View Channel 46</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_47</source>
            <translation>Remote Live View Channel 47</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_48</source>
            <translation>Remote Live View Channel 48</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_49</source>
            <translation>Remote Live View Channel 49</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_50</source>
            <translation>Remote Live View Channel 50</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_51</source>
            <translation>Remote Live View Channel 51</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_52</source>
            <translation>Remote Live View Channel 52</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_53</source>
            <translation>Remote Live View Channel 53</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_54</source>
            <translation>Remote Live View Channel 54</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_55</source>
            <translation>Remote Live View Channel 55</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_56</source>
            <translation>Remote Live View Channel 56</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_57</source>
            <translation>Remote Live View Channel 57</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_58</source>
            <translation>Remote Live View Channel 58</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_59</source>
            <translation>Remote Live View Channel 59</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_60</source>
            <translation>Remote Live View Channel 60</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_61</source>
            <translation>Remote Live View Channel 61</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_62</source>
            <translation>Remote Live View Channel 62</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_63</source>
            <translation>Remote Live View Channel 63</translation>
        </message>
        <message>
            <source>ugm_authdisp.NetPreview_64</source>
            <translation>Remote Live View Channel 64</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_33</source>
            <translation>Remote Playback Channel 33</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_34</source>
            <translation>Remote Playback Channel 34</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_35</source>
            <translation>Remote Playback Channel 35</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_36</source>
            <translation>Remote Playback Channel 36</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_37</source>
            <translation>Remote Playback Channel 37</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_38</source>
            <translation>Remote Playback Channel 38</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_39</source>
            <translation>Remote Playback Channel 39</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_40</source>
            <translation>Remote Playback Channel 40</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_41</source>
            <translation>Remote Playback Channel 41</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_42</source>
            <translation>Remote Playback Channel 42</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_43</source>
            <translation>Remote Playback Channel 43</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_44</source>
            <translation>Remote Playback Channel 44</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_45</source>
            <translation>Remote Playback Channel 45</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_46</source>
            <translation>Remote Playback Channel 46</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_47</source>
            <translation>Remote Playback Channel 47</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_48</source>
            <translation>Remote Playback Channel 48</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_49</source>
            <translation>Remote Playback Channel 49</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_50</source>
            <translation>Remote Playback Channel 50</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_51</source>
            <translation>Remote Playback Channel 51</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_52</source>
            <translation>Remote Playback Channel 52</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_53</source>
            <translation>Remote Playback Channel 53</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_54</source>
            <translation>Remote Playback Channel 54</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_55</source>
            <translation>Remote Playback Channel 55</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_56</source>
            <translation>Remote Playback Channel 56</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_57</source>
            <translation>Remote Playback Channel 57</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_58</source>
            <translation>Remote Playback Channel 58</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_59</source>
            <translation>Remote Playback Channel 59</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_60</source>
            <translation>Remote Playback Channel 60</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_61</source>
            <translation>Remote Playback Channel 61</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_62</source>
            <translation>Remote Playback Channel 62</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_63</source>
            <translation>Remote Playback Channel 63</translation>
        </message>
        <message>
            <source>ugm_authdisp.Replay_64</source>
            <translation>Remote Playback Channel 64</translation>
        </message>
        <message>
            <source>strContainIllegalChar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open All Mobile Stream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.Value2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAuxiliaryPreviewScreen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMaxAuxiliaryWndsOpened</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Channel is exist!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMaxPreviewChannelForAlarm</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNewAlarmForPreview</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OnAlarmAutoPopup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OffAlarmAutoPopup</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tipWnd32</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>RestoreFactory</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRestoreDefault</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strRestoreFactoryTip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType_Autoneg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType_10M_HalfDuplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType_10M_FullDuplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType_100M_HalfDuplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType_100M_FullDuplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType_1000M_HalfDuplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType_1000M_FullDuplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType_10000M_FullDuplex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.EthType</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PTZ.AFReset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSNMPV1V2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStartSNMPv1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStartSNMPv2c</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.read_community</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.write_community</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.trap_adress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.trap_Port</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.trapname</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSNMPV3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strStartSNMPv3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.read_safe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.safe_leave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.hashalg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.hashpasswd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.nytalg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.nytpasswd</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.write_safe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSNMPOtherConfig</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strSNMPPort</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.passwd_len_not_enough</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strNotNULL</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Confirm_change_dev_mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>main_t3_PlaybackPrior</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>main_t3_RecordPrior</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ProductModeInfo2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ProductModeInfo1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strQiangguangyizhi</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strBLC</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_Login_Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAWSUser</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAWSMima</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAWSBucket</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strAWSRegion</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>str_SMARTYANSHI</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ugm_authdisp.Backup_key</source>
            <translation>Backup Channel %d</translation>
        </message>
        <message>
            <source>ugm_authdisp.LocalReplay_key</source>
            <translation>Local Playback Channel %d</translation>
        </message>
        <message>
            <source>tipWnd3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strMulticastAddress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>multicast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_Multicast</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snapTimeInterval</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>encode.complex</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Baseline</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MainProfile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>HighProfile</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_chtype.rs485</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_chtype.coaxial</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.QryNewVersionStateFailed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.DownUpgradeProgress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>tx.Upgrading</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.sysfindnewversion</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.sysisnewversion</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>itles.sysdownloadupgrade</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>titles.sysupgradeversion</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K0005_Querying</source>
            <translation>Querying...</translation>
        </message>
        <message>
            <source>K0006_Downloading</source>
            <translation>Downloading...</translation>
        </message>
        <message>
            <source>K0007_Downloaded</source>
            <translation>Downloaded</translation>
        </message>
        <message>
            <source>K0008_OtherErrors</source>
            <translation>Other Errors</translation>
        </message>
        <message>
            <source>strErrvalidity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>snmp.no_auth_no_priv</source>
            <translation>No authentication, no encryption</translation>
        </message>
        <message>
            <source>snmp.auth_no_priv</source>
            <translation>Authentication, no encryption</translation>
        </message>
        <message>
            <source>snmp.auth_priv</source>
            <translation>Authentication and encryption</translation>
        </message>
        <message>
            <source>K0000_Exit_FullScreen</source>
            <translation>Exit Full Screen</translation>
        </message>
        <message>
            <source>K0904_Display_Scale</source>
            <translation>Display Scale</translation>
        </message>
        <message>
            <source>K0905_Original_Resolution</source>
            <translation>Original Resolution</translation>
        </message>
        <message>
            <source>K1042_ChannelMode_ChannelSettings</source>
            <translation>Channel Settings</translation>
        </message>
        <message>
            <source>K1043_ChannelMode_ProtocolSettings</source>
            <translation>Protocol Settings</translation>
        </message>
        <message>
            <source>K1242_SyncIsSupportFourChannels</source>
            <translation>Synchronous playback supports up to four channels.</translation>
        </message>
        <message>
            <source>strWB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWBGainR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strWBGainB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>info_log.cfg_WB_NEW</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K1073_CMSet_CountMachineSet</source>
            <translation>Counter Settings</translation>
        </message>
        <message>
            <source>K1071_CMPlayBack_playfileCM</source>
            <translation>Counting File</translation>
        </message>
        <message>
            <source>K1067_CMSet_FTPServerSet</source>
            <translation>FTP Server Settings</translation>
        </message>
        <message>
            <source>strReadWriteNameNotSame</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>pageEventStream</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>KeepRecDay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strCertReq2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>strInstalledCert2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K1166_DDNS_Test</source>
            <translation>DDNS Test</translation>
        </message>
        <message>
            <source>K1075_CMSet_FTPServerUser</source>
            <translation>FTP User Name</translation>
        </message>
        <message>
            <source>K1076_CMSet_FTPServerPwd</source>
            <translation>FTP Password</translation>
        </message>
        <message>
            <source>K1069_CMPlayBack_szCMSum</source>
            <translation>Count Total</translation>
        </message>
        <message>
            <source>K1070_CMPlayBack_szCMType</source>
            <translation>Count Type</translation>
        </message>
        <message>
            <source>K1072_CMPlayBack_szComboItemCMPlay</source>
            <translation>Counting Playback</translation>
        </message>
        <message>
            <source>K1125_CMPlayBack_error.CMsumerror</source>
            <translation>The count total is wrong.</translation>
        </message>
        <message>
            <source>K1337_Prohibit_login</source>
            <translation>Login Prohibited</translation>
        </message>
        <message>
            <source>K1442_OSD_Show_Watermark</source>
            <translation>Show Watermark</translation>
        </message>
        <message>
            <source>K1448_CMPlayBack_FontZoomIn</source>
            <translation>Enlarge Font</translation>
        </message>
        <message>
            <source>K1449_CMPlayBack_FontZoomOut</source>
            <translation>Reduce Font</translation>
        </message>
        <message>
            <source>sch_main.szPlayEarly</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sch_main.szPlayDelay</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>sch_main.szComboItemDurationMax</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K2227_System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>K2226_AutoFullScreen</source>
            <translation>Auto Full Screen</translation>
        </message>
        <message>
            <source>K2228_LockDlgMsg</source>
            <translation>The screen is locked. Enter the password to unlock it.</translation>
        </message>
        <message>
            <source>K2229_Unlock</source>
            <translation>Unlock</translation>
        </message>
        <message>
            <source>K2282_Image_Adjust</source>
            <translation>Image Adjustment</translation>
        </message>
        <message>
            <source>K2283_Backlight</source>
            <translation>Backlight</translation>
        </message>
        <message>
            <source>K1375_Video_adjust</source>
            <translation>Video Adjustment</translation>
        </message>
        <message>
            <source>K2285_Enhancement</source>
            <translation>Enhancement</translation>
        </message>
        <message>
            <source>K1326_Vesion_Too_Low</source>
            <translation>The version is too low.</translation>
        </message>
        <message>
            <source>K1802_Exit_switchuser</source>
            <translation>Exit and Switch User</translation>
        </message>
        <message>
            <source>K1552_Outsuccess</source>
            <translation>Exported successfully.</translation>
        </message>
        <message>
            <source>K1550_Outfail</source>
            <translation>Exporting failed.</translation>
        </message>
        <message>
            <source>K1546_ConfoperateInfinish</source>
            <translation>The configuration was imported.</translation>
        </message>
        <message>
            <source>K1545_ConfoperateInfail</source>
            <translation>Importing the configuration failed.</translation>
        </message>
        <message>
            <source>K1132_ExportConfiguration</source>
            <translation>Export Configuration</translation>
        </message>
        <message>
            <source>K1131_ImportConfiguration</source>
            <translation>Import Configuration</translation>
        </message>
        <message>
            <source>K2663_override_exist_config</source>
            <translation>Overwrite the existing configuration?</translation>
        </message>
        <message>
            <source>K2649_ViewIsRunning</source>
            <translation>The view is running.</translation>
        </message>
        <message>
            <source>K1258_Cloud_Solution</source>
            <translation>Cloud Solution</translation>
        </message>
        <message>
            <source>K1259_Duziz365_Alarm</source>
            <translation>Alarm Service</translation>
        </message>
        <message>
            <source>K1260_AccessControl</source>
            <translation>Access Control</translation>
        </message>
        <message>
            <source>K1261_Mobile_Tracking</source>
            <translation>Mobile Tracking</translation>
        </message>
        <message>
            <source>K1262_Fire_Alarm</source>
            <translation>Fire Alarm</translation>
        </message>
        <message>
            <source>K1263_Automation</source>
            <translation>Automation</translation>
        </message>
        <message>
            <source>K2740_Suffix</source>
            <translation>Suffix</translation>
        </message>
        <message>
            <source>K2741_channel_name_is_over_length</source>
            <translation>The channel name is too long.</translation>
        </message>
        <message>
            <source>K2742_suffix_is_over_length</source>
            <translation>The suffix is too long.</translation>
        </message>
        <message>
            <source>K2743_channel_name_or_suffix_can_not_be_empty</source>
            <translation>The channel name or suffix cannot be empty.</translation>
        </message>
        <message>
            <source>K2222_Tourupper_limit</source>
            <translation>The tour has reached its upper limit.</translation>
        </message>
        <message>
            <source>K1154_Pre_NInv</source>
            <translation>Previous</translation>
        </message>
        <message>
            <source>K2727_Frame_Scan</source>
            <translation>Frame Scan</translation>
        </message>
        <message>
            <source>K2728_Random_Scan</source>
            <translation>Random Scan</translation>
        </message>
        <message>
            <source>K2729_Cruise_Scan</source>
            <translation>Cruise Scan</translation>
        </message>
        <message>
            <source>K2731_Panoramic_Scanning</source>
            <translation>Panoramic Scanning</translation>
        </message>
        <message>
            <source>K2732_Vertical_Scanning</source>
            <translation>Vertical Scanning</translation>
        </message>
        <message>
            <source>K2713_Keep_Watch</source>
            <translation>Park Action</translation>
        </message>
        <message>
            <source>K2715_Open_A_Watch</source>
            <translation>Enable Park Action</translation>
        </message>
        <message>
            <source>K2716_Watch_The_Waiting_Time</source>
            <translation>Park Time</translation>
        </message>
        <message>
            <source>K2717_Watch_Pattern</source>
            <translation>Park Action Type</translation>
        </message>
        <message>
            <source>K2718_Watch_Pattern_Number</source>
            <translation>Park Action Number</translation>
        </message>
        <message>
            <source>K2714_Configuration_Scavenging</source>
            <translation>Clear Configuration</translation>
        </message>
        <message>
            <source>K2719_ClearAll_PresetPoints</source>
            <translation>Clear All Preset Points</translation>
        </message>
        <message>
            <source>K2720_ClearAllThe_CruiseRoutes</source>
            <translation>Clear All Cruise Routes</translation>
        </message>
        <message>
            <source>K2721_ClearAll_PatternScans</source>
            <translation>Clear All Pattern Scans</translation>
        </message>
        <message>
            <source>K2722_ClearAllThe_PrivacyBlocks</source>
            <translation>Clear All Privacy Blocks</translation>
        </message>
        <message>
            <source>K2723_ClearAllThe_LimitSettings</source>
            <translation>Clear All Limit Settings</translation>
        </message>
        <message>
            <source>K2724_ClearAll_PositioningTasks</source>
            <translation>Clear All Positioning Tasks</translation>
        </message>
        <message>
            <source>K2725_ClearAll_The_Lookout</source>
            <translation>Clear All Park Actions</translation>
        </message>
        <message>
            <source>K2650_Lens_Multiples_Display</source>
            <translation>Zoom Display</translation>
        </message>
        <message>
            <source>K2651_Azimuth_Display</source>
            <translation>Azimuth Display</translation>
        </message>
        <message>
            <source>K2652_Preset_Point_Display</source>
            <translation>Preset Name Display</translation>
        </message>
        <message>
            <source>K1008_OSD_Setting</source>
            <translation>OSD Settings</translation>
        </message>
        <message>
            <source>K2822_Totlal_RecordDays</source>
            <translation>Total Recording Days</translation>
        </message>
        <message>
            <source>K2823_Free_RecordDays</source>
            <translation>Remaining Recording Days</translation>
        </message>
        <message>
            <source>K2831_Focused_Detection</source>
            <translation>Defocus Detection</translation>
        </message>
        <message>
            <source>K2833_Audio_Anomaly_Detection</source>
            <translation>Audio Anomaly Detection</translation>
        </message>
        <message>
            <source>K2844_Abnormal_Audio_Input</source>
            <translation>Abnormal Audio Input</translation>
        </message>
        <message>
            <source>K2845_Strong_Sound_Intensity</source>
            <translation>Sudden Sound Increase</translation>
        </message>
        <message>
            <source>K2846_Sound_Intensity_Threshold</source>
            <translation>Sound Intensity Threshold</translation>
        </message>
        <message>
            <source>K2847_Strong_Sound_Sharply</source>
            <translation>Sudden Sound Drop</translation>
        </message>
        <message>
            <source>K2848_RealTime_Volume</source>
            <translation>Real-Time Volume</translation>
        </message>
        <message>
            <source>K2852_Buzzer_Alarm_Time</source>
            <translation>Buzzer Duration</translation>
        </message>
        <message>
            <source>K2643_Patrol</source>
            <translation>Patrol</translation>
        </message>
        <message>
            <source>K0425_Time_Interval</source>
            <translation>Time Interval</translation>
        </message>
        <message>
            <source>K2642_PatrolInterval</source>
            <translation>Patrol Interval</translation>
        </message>
        <message>
            <source>Intrusion_System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Access_Control_System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mobile_Tracking_System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fire_Alarm_System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Automation_system</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K2832_Scene_Change_Detection</source>
            <translation>Scene Change Detection</translation>
        </message>
        <message>
            <source>K2612_CrossLine_Statistical</source>
            <translation>Line Crossing Statistics</translation>
        </message>
        <message>
            <source>K2613_Query_Condition</source>
            <translation>Query Condition</translation>
        </message>
        <message>
            <source>K2614_Form_Type</source>
            <translation>Report Type</translation>
        </message>
        <message>
            <source>K2615_DayReport</source>
            <translation>Day Report</translation>
        </message>
        <message>
            <source>K2616_WeekReport</source>
            <translation>Week Report</translation>
        </message>
        <message>
            <source>K2617_MonthReport</source>
            <translation>Month Report</translation>
        </message>
        <message>
            <source>K2618_AnnualReport</source>
            <translation>Annual Report</translation>
        </message>
        <message>
            <source>K2619_Statistics_Type</source>
            <translation>Statistics Type</translation>
        </message>
        <message>
            <source>K2620_EnterNumber</source>
            <translation>Enter Number</translation>
        </message>
        <message>
            <source>K2621_LeaveNumber</source>
            <translation>Leave Number</translation>
        </message>
        <message>
            <source>K2622_Quick_Select</source>
            <translation>Quick Select</translation>
        </message>
        <message>
            <source>K2623_Statistics_Result</source>
            <translation>Statistics Result</translation>
        </message>
        <message>
            <source>K2624_Statistics_Hour</source>
            <translation>Statistics Hour</translation>
        </message>
        <message>
            <source>K2625_Statistics_Day</source>
            <translation>Statistics Day</translation>
        </message>
        <message>
            <source>K2626_Statistics_Week</source>
            <translation>Statistics Week</translation>
        </message>
        <message>
            <source>K2627_Statistics_Month</source>
            <translation>Statistics Month</translation>
        </message>
        <message>
            <source>K2628_Histogram</source>
            <translation>Histogram</translation>
        </message>
        <message>
            <source>K2629_Polyline_Chart</source>
            <translation>Polyline Chart</translation>
        </message>
        <message>
            <source>K2632_Enable_Statistics</source>
            <translation>Enable Statistics</translation>
        </message>
        <message>
            <source>K2633_Enable_OSD</source>
            <translation>Enable OSD</translation>
        </message>
        <message>
            <source>K1363_ChMode_SmartCH</source>
            <translation>Smart Channel</translation>
        </message>
        <message>
            <source>K1078_Face_list</source>
            <translation>Face List</translation>
        </message>
        <message>
            <source>K2763_ChannelZeroMaxKbps</source>
            <translation>Channel Zero Maximum Bit Rate (Kbps)</translation>
        </message>
        <message>
            <source>K2756_ChannelZero</source>
            <translation>Channel Zero</translation>
        </message>
        <message>
            <source>K2988_Alarm_Focused_Detection</source>
            <translation>Defocus Alarm</translation>
        </message>
        <message>
            <source>K2989_Alarm_Scene_Change_Detection</source>
            <translation>Scene Change Alarm</translation>
        </message>
        <message>
            <source>K2990_Alarm_Audio_Anomaly_Detection</source>
            <translation>Audio Anomaly Alarm</translation>
        </message>
        <message>
            <source>K2991_Alarm_Sound_Mutation</source>
            <translation>Sudden Sound Change Alarm</translation>
        </message>
        <message>
            <source>K2945_LogFocusedDetection</source>
            <translation>Defocus Detected</translation>
        </message>
        <message>
            <source>K2946_LogFocusedDetectionend</source>
            <translation>Defocus Ended</translation>
        </message>
        <message>
            <source>K2947_LogSceneChangeDetection</source>
            <translation>Scene Change Detected</translation>
        </message>
        <message>
            <source>K2948_LogSceneChangeDetectionend</source>
            <translation>Scene Change Ended</translation>
        </message>
        <message>
            <source>K2979_Audioinput_anomaly_start</source>
            <translation>Audio Input Anomaly Started</translation>
        </message>
        <message>
            <source>K2980_Audioinput_anomaly_end</source>
            <translation>Audio Input Anomaly Ended</translation>
        </message>
        <message>
            <source>K2981_Sound_catastrophe_alarm_start</source>
            <translation>Sudden Sound Change Alarm Started</translation>
        </message>
        <message>
            <source>K2982_Sound_catastrophe_alarm_end</source>
            <translation>Sudden Sound Change Alarm Ended</translation>
        </message>
        <message>
            <source>K3023_RateUpMode</source>
            <translation>Bit Rate Mode</translation>
        </message>
        <message>
            <source>K3024_Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>K3025_Stream_Range</source>
            <translation>Stream Range</translation>
        </message>
        <message>
            <source>K2940_Patrol_LogFail</source>
            <translation>Reading the patrol log failed.</translation>
        </message>
        <message>
            <source>K2645_Patrol_Log</source>
            <translation>Patrol Log</translation>
        </message>
        <message>
            <source>K3104_Sound_Zoom_Alarm</source>
            <translation>Sound Rise Alarm</translation>
        </message>
        <message>
            <source>K3105_Sound_Plunge_Alarm</source>
            <translation>Sound Drop Alarm</translation>
        </message>
        <message>
            <source>K3061_Sound_Zoom_Start</source>
            <translation>Sound Rise Started</translation>
        </message>
        <message>
            <source>K3062_Sound_Zoom_End</source>
            <translation>Sound Rise Ended</translation>
        </message>
        <message>
            <source>K3063_Sound_Plunge_Start</source>
            <translation>Sound Drop Started</translation>
        </message>
        <message>
            <source>K3064_Sound_Plunge_End</source>
            <translation>Sound Drop Ended</translation>
        </message>
        <message>
            <source>K3106_General_Mode</source>
            <translation>General Mode</translation>
        </message>
        <message>
            <source>K3107_Custom_Mode</source>
            <translation>Custom Mode</translation>
        </message>
        <message>
            <source>K3108_AlgorithmLibrary</source>
            <translation>Algorithm Library</translation>
        </message>
        <message>
            <source>K3109_FaceRecognition_Version</source>
            <translation>Face Recognition Version</translation>
        </message>
        <message>
            <source>K3110_FaceCapture_Version</source>
            <translation>Face Capture Version</translation>
        </message>
        <message>
            <source>K3111_DetectionParameter</source>
            <translation>Detection Parameter</translation>
        </message>
        <message>
            <source>K3112_GeneratedSpeed</source>
            <translation>Capture Speed</translation>
        </message>
        <message>
            <source>K3113_CaptureTime</source>
            <translation>Capture Time</translation>
        </message>
        <message>
            <source>K3114_SnapInterval</source>
            <translation>Snapshot Interval</translation>
        </message>
        <message>
            <source>K3115_SnapshotThreshold</source>
            <translation>Snapshot Threshold</translation>
        </message>
        <message>
            <source>K3116_FilteringTime</source>
            <translation>Filtering Time</translation>
        </message>
        <message>
            <source>K3117_Frame</source>
            <translation>Frame</translation>
        </message>
        <message>
            <source>K3118_FishEyeMount_DESKTOP</source>
            <translation>Desktop</translation>
        </message>
        <message>
            <source>K3119_FishEyeMount_CEILING</source>
            <translation>Ceiling</translation>
        </message>
        <message>
            <source>K3120_FishEyeMount_WALL</source>
            <translation>Wall</translation>
        </message>
        <message>
            <source>K3121_FishEyeMode_FISH</source>
            <translation>Fisheye</translation>
        </message>
        <message>
            <source>K3122_FishEyeMode_PAN</source>
            <translation>Panoramic</translation>
        </message>
        <message>
            <source>K3123_FishEye_Mount</source>
            <translation>Mount Type</translation>
        </message>
        <message>
            <source>K3124_FishEye_Angel</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>K3125_FishEye_Mode</source>
            <translation>Fisheye Mode</translation>
        </message>
        <message>
            <source>K3126_FishEye_Setting</source>
            <translation>Fisheye Settings</translation>
        </message>
        <message>
            <source>K2707_Get_Data</source>
            <translation>Get Data</translation>
        </message>
        <message>
            <source>K3127_VideoInputMode</source>
            <translation>Video Input Mode</translation>
        </message>
        <message>
            <source>K3128_lockWB</source>
            <translation>Lock White Balance</translation>
        </message>
        <message>
            <source>K3134_ClsoeDynamics</source>
            <translation>Disable Dynamic Range</translation>
        </message>
        <message>
            <source>K3135_TurnDownVideoInputMode</source>
            <translation>Please lower the video input mode first.</translation>
        </message>
        <message>
            <source>K3156_PreviewStrategy</source>
            <translation>Preview Strategy</translation>
        </message>
        <message>
            <source>K3157_RealPriority</source>
            <translation>Real-Time Priority</translation>
        </message>
        <message>
            <source>K3158_SmoothPriority</source>
            <translation>Smooth Priority</translation>
        </message>
        <message>
            <source>K3159_NoTask</source>
            <translation>No Task</translation>
        </message>
        <message>
            <source>K3160_AgencyService</source>
            <translation>Proxy Service</translation>
        </message>
        <message>
            <source>K3161_UsernameRule</source>
            <translation>The user name may contain letters, digits and underscores only.</translation>
        </message>
        <message>
            <source>K3162_DisplayMode</source>
            <translation>Display Mode</translation>
        </message>
        <message>
            <source>K3163_SameSource</source>
            <translation>Same Source</translation>
        </message>
        <message>
            <source>K3164_StartSmartTrack</source>
            <translation>Start Smart Tracking</translation>
        </message>
        <message>
            <source>K3165_StopSmartTrack</source>
            <translation>Stop Smart Tracking</translation>
        </message>
        <message>
            <source>K3166_NetworkDis</source>
            <translation>Network Disconnected</translation>
        </message>
        <message>
            <source>K3167_RtspExplain</source>
            <translation>RTSP Address Format</translation>
        </message>
        <message>
            <source>K3168_IntelligentTracking</source>
            <translation>Intelligent Tracking</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_01</source>
            <translation>Download Channel 1</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_02</source>
            <translation>Download Channel 2</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_03</source>
            <translation>Download Channel 3</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_04</source>
            <translation>Download Channel 4</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_05</source>
            <translation>Download Channel 5</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_06</source>
            <translation>Download Channel 6</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_07</source>
            <translation>Download Channel 7</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_08</source>
            <translation>Download Channel 8</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_09</source>
            <translation>Download Channel 9</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_10</source>
            <translation>Download Channel 10</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_11</source>
            <translation>Download Channel 11</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_12</source>
            <translation>Download Channel 12</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_13</source>
            <translation>Download Channel 13</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_14</source>
            <translation>Download Channel 14</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_15</source>
            <translation>Download Channel 15</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_16</source>
            <translation>Download Channel 16</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_17</source>
            <translation>Download Channel 17</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_18</source>
            <translation>Download Channel 18</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_19</source>
            <translation>Download Channel 19</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_20</source>
            <translation>Download Channel 20</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_21</source>
            <translation>Download Channel 21</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_22</source>
            <translation>Download Channel 22</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_23</source>
            <translation>Download Channel 23</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_24</source>
            <translation>Download Channel 24</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_25</source>
            <translation>Download Channel 25</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_26</source>
            <translation>Download Channel 26</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_27</source>
            <translation>Download Channel 27</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_28</source>
            <translation>Download Channel 28</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_29</source>
            <translation>Download Channel 29</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_30</source>
            <translation>Download Channel 30</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_31</source>
            <translation>Download Channel 31</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_32</source>
            <translation>Download Channel 32</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_33</source>
            <translation>Download Channel 33</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_34</source>
            <translation>Download Channel 34</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_35</source>
            <translation>Download Channel 35</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_36</source>
            <translation>Download Channel 36</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_37</source>
            <translation>Download Channel 37</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_38</source>
            <translation>Download Channel 38</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_39</source>
            <translation>Download Channel 39</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_40</source>
            <translation>Download Channel 40</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_41</source>
            <translation>Download Channel 41</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_42</source>
            <translation>Download Channel 42</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_43</source>
            <translation>Download Channel 43</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_44</source>
            <translation>Download Channel 44</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_45</source>
            <translation>Download Channel 45</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_46</source>
            <translation>Download Channel 46</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_47</source>
            <translation>Download Channel 47</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_48</source>
            <translation>Download Channel 48</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_49</source>
            <translation>Download Channel 49</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_50</source>
            <translation>Download Channel 50</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_51</source>
            <translation>Download Channel 51</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_52</source>
            <translation>Download Channel 52</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_53</source>
            <translation>Download Channel 53</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_54</source>
            <translation>Download Channel 54</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_55</source>
            <translation>Download Channel 55</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_56</source>
            <translation>Download Channel 56</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_57</source>
            <translation>Download Channel 57</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_58</source>
            <translation>Download Channel 58</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_59</source>
            <translation>Download Channel 59</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_60</source>
            <translation>Download Channel 60</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_61</source>
            <translation>Download Channel 61</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_62</source>
            <translation>Download Channel 62</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_63</source>
            <translation>Download Channel 63</translation>
        </message>
        <message>
            <source>ugm_authdisp.Download_64</source>
            <translation>Download Channel 64</translation>
        </message>
        <message>
            <source>K3172_DeviceNotLogin</source>
            <translation>The device is not logged in.</translation>
        </message>
        <message>
            <source>K3174_Smart_Event</source>
            <translation>Smart Event</translation>
        </message>
        <message>
            <source>K3175_MonitoInfo</source>
            <translation>Monitoring Information</translation>
        </message>
        <message>
            <source>K3176_CaptureTime</source>
            <translation>Capture Time</translation>
        </message>
        <message>
            <source>K3177_Gender</source>
            <translation>Gender</translation>
        </message>
        <message>
            <source>K3178_AgeRange</source>
            <translation>Age Range</translation>
        </message>
        <message>
            <source>K3179_WearGlasses</source>
            <translation>Glasses</translation>
        </message>
        <message>
            <source>K3180_NoWearGlasses</source>
            <translation>No Glasses</translation>
        </message>
        <message>
            <source>K3181_Male</source>
            <translation>Male</translation>
        </message>
        <message>
            <source>K3182_Female</source>
            <translation>Female</translation>
        </message>
        <message>
            <source>K3183_Uncertain</source>
            <translation>Uncertain</translation>
        </message>
        <message>
            <source>K3184_Child</source>
            <translation>Child</translation>
        </message>
        <message>
            <source>K3185_Juvenile</source>
            <translation>Juvenile</translation>
        </message>
        <message>
            <source>K3186_Youth</source>
            <translation>Youth</translation>
        </message>
        <message>
            <source>K3187_MiddleAge</source>
            <translation>Middle-Aged</translation>
        </message>
        <message>
            <source>K3188_Elderly</source>
            <translation>Elderly</translation>
        </message>
        <message>
            <source>K3189_Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>K3190_FaceDatabase</source>
            <translation>Face Database</translation>
        </message>
        <message>
            <source>K3191_Birthday</source>
            <translation>Birthday</translation>
        </message>
        <message>
            <source>K3192_Province</source>
            <translation>Province</translation>
        </message>
        <message>
            <source>K3193_City</source>
            <translation>City</translation>
        </message>
        <message>
            <source>K3194_CertificateType</source>
            <translation>Certificate Type</translation>
        </message>
        <message>
            <source>K3195_OfficerCard</source>
            <translation>Officer Card</translation>
        </message>
        <message>
            <source>K3196_ID_Card</source>
            <translation>ID Card</translation>
        </message>
        <message>
            <source>K3197_Passport</source>
            <translation>Passport</translation>
        </message>
        <message>
            <source>K3198_Other</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>K3199_Certificate_Number</source>
            <translation>Certificate Number</translation>
        </message>
        <message>
            <source>K3200_ContactWay</source>
            <translation>Contact</translation>
        </message>
        <message>
            <source>K3201_DatabaseName</source>
            <translation>Database Name</translation>
        </message>
        <message>
            <source>K3181_Female</source>
            <translation>Female</translation>
        </message>
        <message>
            <source>K3232_NoFaceDatabase</source>
            <translation>No face database.</translation>
        </message>
        <message>
            <source>K3233_NoMatchData</source>
            <translation>No matching data.</translation>
        </message>
        <message>
            <source>K3234_MaxFivePictures</source>
            <translation>At most five pictures can be chosen.</translation>
        </message>
        <message>
            <source>K3235_Sample</source>
            <translation>Sample</translation>
        </message>
        <message>
            <source>K3236_Feature</source>
            <translation>Feature</translation>
        </message>
        <message>
            <source>K3237_Baby</source>
            <translation>Baby</translation>
        </message>
        <message>
            <source>K3238_PrimeOfLife</source>
            <translation>Young Adult</translation>
        </message>
        <message>
            <source>K3239_Prime</source>
            <translation>Adult</translation>
        </message>
        <message>
            <source>K3240_MiddleYoungAge</source>
            <translation>Early Middle Age</translation>
        </message>
        <message>
            <source>K3241_MiddleOldAge</source>
            <translation>Late Middle Age</translation>
        </message>
        <message>
            <source>K3242_DecliningYears</source>
            <translation>Senior</translation>
        </message>
        <message>
            <source>K3243_Longevity</source>
            <translation>Elderly</translation>
        </message>
        <message>
            <source>K3244_FaceSearch</source>
            <translation>Face Search</translation>
        </message>
        <message>
            <source>K3202_FaceDatabaseSetting</source>
            <translation>Face Database Settings</translation>
        </message>
        <message>
            <source>K3203_ModelingState</source>
            <translation>Modeling State</translation>
        </message>
        <message>
            <source>K3204_ModelingSuccess</source>
            <translation>Modeling succeeded.</translation>
        </message>
        <message>
            <source>K3205_ModelingFail</source>
            <translation>Modeling failed.</translation>
        </message>
        <message>
            <source>K3207_Unmodeled</source>
            <translation>Unmodeled</translation>
        </message>
        <message>
            <source>K3208_BirthdayStartDate</source>
            <translation>Birthday Start Date</translation>
        </message>
        <message>
            <source>K3209_BirthdayEndDate</source>
            <translation>Birthday End Date</translation>
        </message>
        <message>
            <source>K3210_Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>K3211_More</source>
            <translation>More</translation>
        </message>
        <message>
            <source>K3212_Birthplace</source>
            <translation>Birthplace</translation>
        </message>
        <message>
            <source>K3213_FaceDatabaseLimited</source>
            <translation>The number of face databases has reached its limit.</translation>
        </message>
        <message>
            <source>K3214_AddFaceDBSuccess</source>
            <translation>The face database was added.</translation>
        </message>
        <message>
            <source>K3215_AddFaceDBFail</source>
            <translation>Adding the face database failed.</translation>
        </message>
        <message>
            <source>K3216_ModifyFaceDB</source>
            <translation>Modify Face Database</translation>
        </message>
        <message>
            <source>K3217_AddFaceDB</source>
            <translation>Add Face Database</translation>
        </message>
        <message>
            <source>K3218_AddFacePicture</source>
            <translation>Add Face Picture</translation>
        </message>
        <message>
            <source>K3219_ModifyFacePicture</source>
            <translation>Modify Face Picture</translation>
        </message>
        <message>
            <source>K3220_NoData</source>
            <translation>No data.</translation>
        </message>
        <message>
            <source>K3221_Photo</source>
            <translation>Photo</translation>
        </message>
        <message>
            <source>K3222_Progress</source>
            <translation>Progress</translation>
        </message>
        <message>
            <source>K3223_FileNotSelected</source>
            <translation>No file selected.</translation>
        </message>
        <message>
            <source>K3224_FileSelectedNumber</source>
            <translation>Files selected</translation>
        </message>
        <message>
            <source>K3225_similarity</source>
            <translation>Similarity</translation>
        </message>
        <message>
            <source>K3245_FaceSearchDescription</source>
            <translation>Search the face databases by picture or by attributes.</translation>
        </message>
        <message>
            <source>K3246_PreviewSnapshot</source>
            <translation>Preview Snapshot</translation>
        </message>
        <message>
            <source>K3247_FaceSnapshot</source>
            <translation>Face Snapshot</translation>
        </message>
        <message>
            <source>K3248_FaceSnapshotFail</source>
            <translation>Face snapshot failed.</translation>
        </message>
        <message>
            <source>K3249_NoFaceDatabase</source>
            <translation>No face database.</translation>
        </message>
        <message>
            <source>K3250_FaceVideoStream</source>
            <translation>Face Video Stream</translation>
        </message>
        <message>
            <source>K3251_PictureStream</source>
            <translation>Picture Stream</translation>
        </message>
        <message>
            <source>K3252_UseRatio</source>
            <translation>Use Ratio</translation>
        </message>
        <message>
            <source>K3253_FaceStream</source>
            <translation>Face Stream</translation>
        </message>
        <message>
            <source>K3254_NameNotEmpty</source>
            <translation>The name cannot be empty.</translation>
        </message>
        <message>
            <source>K3255_NameAlreadyExist</source>
            <translation>The name already exists.</translation>
        </message>
        <message>
            <source>K3256_Modeling</source>
            <translation>Modeling</translation>
        </message>
        <message>
            <source>K3257_BatchModeling</source>
            <translation>Batch Modeling</translation>
        </message>
        <message>
            <source>K3258_ModelingTip</source>
            <translation>Model the selected pictures now?</translation>
        </message>
        <message>
            <source>K3259_FaceCompareAlarm</source>
            <translation>Face Comparison Alarm</translation>
        </message>
        <message>
            <source>K3260_LeaveSnap</source>
            <translation>Snapshot on Leaving</translation>
        </message>
        <message>
            <source>K3261_QuickSnap</source>
            <translation>Quick Snapshot</translation>
        </message>
        <message>
            <source>K3262_IntervalSnapMin</source>
            <translation>Interval Snapshot (Minutes)</translation>
        </message>
        <message>
            <source>K3263_IntervalSnapFrame</source>
            <translation>Interval Snapshot (Frames)</translation>
        </message>
        <message>
            <source>K3264_InSnap</source>
            <translation>Snapshot on Entering</translation>
        </message>
        <message>
            <source>K3265_InLeaveSnap</source>
            <translation>Snapshot on Entering and Leaving</translation>
        </message>
        <message>
            <source>K3266_SnapMode</source>
            <translation>Snapshot Mode</translation>
        </message>
        <message>
            <source>K3267_FaceMinPixel</source>
            <translation>Minimum Face Size (Pixels)</translation>
        </message>
        <message>
            <source>K3268_FaceMaxPixel</source>
            <translation>Maximum Face Size (Pixels)</translation>
        </message>
        <message>
            <source>K3269_FaceAreaExten</source>
            <translation>Face Area Extension</translation>
        </message>
        <message>
            <source>K3270_UploadOrgPicture</source>
            <translation>Upload Original Picture</translation>
        </message>
        <message>
            <source>K3271_UploadFace</source>
            <translation>Upload Face</translation>
        </message>
        <message>
            <source>K3272_UploadOrgFace</source>
            <translation>Upload Original Face</translation>
        </message>
        <message>
            <source>K3273_UploadShoulder</source>
            <translation>Upload Head and Shoulders</translation>
        </message>
        <message>
            <source>K3274_UploadFaceShoulder</source>
            <translation>Upload Face and Shoulders</translation>
        </message>
        <message>
            <source>K3275_UploadOrgShoulder</source>
            <translation>Upload Original Picture and Shoulders</translation>
        </message>
        <message>
            <source>K3276_UploadFaceOrgShoudler</source>
            <translation>Upload Face, Shoulders and Original Picture</translation>
        </message>
        <message>
            <source>K3277_CustomPrefix</source>
            <translation>Custom Prefix</translation>
        </message>
        <message>
            <source>K3278_CustomPrefixTip</source>
            <translation>The prefix is added to the name of every uploaded picture.</translation>
        </message>
        <message>
            <source>K3279_PictureCharOverlay</source>
            <translation>Picture Text Overlay</translation>
        </message>
        <message>
            <source>K3280_OSDStatistical</source>
            <translation>OSD Statistics</translation>
        </message>
        <message>
            <source>K3281_FaceDetection</source>
            <translation>Face Detection</translation>
        </message>
        <message>
            <source>K3282_FaceCompare</source>
            <translation>Face Comparison</translation>
        </message>
        <message>
            <source>K3283_ClearZero</source>
            <translation>Reset to Zero</translation>
        </message>
        <message>
            <source>K3284_ImageOSDInfo</source>
            <translation>Image OSD Information</translation>
        </message>
        <message>
            <source>K3285_StreamOSDInfo</source>
            <translation>Stream OSD Information</translation>
        </message>
        <message>
            <source>K3286_AlarmSnapOSDInfo</source>
            <translation>Alarm Snapshot OSD Information</translation>
        </message>
        <message>
            <source>K3287_AlarmSnapObjInfo</source>
            <translation>Alarm Snapshot Object Information</translation>
        </message>
        <message>
            <source>K3288_FTPUpload</source>
            <translation>FTP Upload</translation>
        </message>
        <message>
            <source>K3289_Sort</source>
            <translation>Sort</translation>
        </message>
        <message>
            <source>K3290_OSDSnap</source>
            <translation>OSD Snapshot</translation>
        </message>
        <message>
            <source>K3291_SnapInfo</source>
            <translation>Snapshot Information</translation>
        </message>
        <message>
            <source>K3292_PictureUploadMode</source>
            <translation>Picture Upload Mode</translation>
        </message>
        <message>
            <source>K3293_FacePictureName</source>
            <translation>Face Picture Name</translation>
        </message>
        <message>
            <source>K3294_CustomPrefix</source>
            <translation>Custom Prefix</translation>
        </message>
        <message>
            <source>K3295_MontiorPointParam</source>
            <translation>Monitoring Point Parameters</translation>
        </message>
        <message>
            <source>K3296_FaceExposure</source>
            <translation>Face Exposure</translation>
        </message>
        <message>
            <source>K3297_RefeBrightness</source>
            <translation>Reference Brightness</translation>
        </message>
        <message>
            <source>K3298_MiniFiltrationTime</source>
            <translation>Minimum Filtering Time</translation>
        </message>
        <message>
            <source>K3299_MinDuration</source>
            <translation>Minimum Duration</translation>
        </message>
        <message>
            <source>K3300_PixelPrompt</source>
            <translation>The maximum face size must be at least 30 pixels.</translation>
        </message>
        <message>
            <source>K3301_FaceDatabaseChoose</source>
            <translation>Choose Face Database</translation>
        </message>
        <message>
            <source>K3302_FaceNumber</source>
            <translation>Number of Faces</translation>
        </message>
        <message>
            <source>K3303_SpaceOccupied</source>
            <translation>Space Occupied</translation>
        </message>
        <message>
            <source>K3304_RegularMode</source>
            <translation>Regular Mode</translation>
        </message>
        <message>
            <source>K3305_StrangerMode</source>
            <translation>Stranger Mode</translation>
        </message>
        <message>
            <source>K3306_ModeSelection</source>
            <translation>Mode Selection</translation>
        </message>
        <message>
            <source>K3307_FaceChannel</source>
            <translation>Face Channel</translation>
        </message>
        <message>
            <source>K3308_CloudAccount</source>
            <translation>Cloud Account</translation>
        </message>
        <message>
            <source>K3309_Jump</source>
            <translation>Go To</translation>
        </message>
        <message>
            <source>K3310_SelectExport</source>
            <translation>Export Selected</translation>
        </message>
        <message>
            <source>K3311_NoLimit</source>
            <translation>No Limit</translation>
        </message>
        <message>
            <source>K3312_SpaceExist</source>
            <translation>Not enough space.</translation>
        </message>
        <message>
            <source>K3313_PleaseSelectFileToExport</source>
            <translation>Please select the files to export.</translation>
        </message>
        <message>
            <source>K3316_Online</source>
            <translation>Online</translation>
        </message>
        <message>
            <source>K3317_AddContinue</source>
            <translation>Add and Continue</translation>
        </message>
        <message>
            <source>K3318_Detailinfo</source>
            <translation>Details</translation>
        </message>
        <message>
            <source>K3319_CloudUpdateStatus</source>
            <translation>Cloud Update Status</translation>
        </message>
        <message>
            <source>K3320_CloudOnlineStatus</source>
            <translation>Cloud Online Status</translation>
        </message>
        <message>
            <source>K3321_ChannelConnectionStatus</source>
            <translation>Channel Connection Status</translation>
        </message>
        <message>
            <source>K3322_BandwidthUsageStatus</source>
            <translation>Bandwidth Usage Status</translation>
        </message>
        <message>
            <source>K3323_DiskStatus</source>
            <translation>Disk Status</translation>
        </message>
        <message>
            <source>K3324_DiskSpaceStatus</source>
            <translation>Disk Space Status</translation>
        </message>
        <message>
            <source>K3325_channelshow</source>
            <translation>Channels</translation>
        </message>
        <message>
            <source>K3326_diskshow</source>
            <translation>Disks</translation>
        </message>
        <message>
            <source>K3327_diskspaceshow</source>
            <translation>Disk Space</translation>
        </message>
        <message>
            <source>K3328_Threshold</source>
            <translation>Threshold</translation>
        </message>
        <message>
            <source>K3329_Remodel</source>
            <translation>Remodel</translation>
        </message>
        <message>
            <source>K3330_PowerLostMemory</source>
            <translation>Power-Off Memory</translation>
        </message>
        <message>
            <source>K3331_PowerLostMemoryModel</source>
            <translation>Power-Off Memory Mode</translation>
        </message>
        <message>
            <source>K3332_TimingTaskConfig</source>
            <translation>Timed Task Settings</translation>
        </message>
        <message>
            <source>K3333_WaitingTime</source>
            <translation>Waiting Time</translation>
        </message>
        <message>
            <source>K3334_TimingTaskEnable</source>
            <translation>Enable Timed Tasks</translation>
        </message>
        <message>
            <source>K3335_BallMachineRestart</source>
            <translation>Restart Dome Camera</translation>
        </message>
        <message>
            <source>K3336_BallMachineSelf-test</source>
            <translation>Dome Camera Self-Test</translation>
        </message>
        <message>
            <source>K3337_TaskMode</source>
            <translation>Task Mode</translation>
        </message>
        <message>
            <source>K3338_TimingTask</source>
            <translation>Timed Task</translation>
        </message>
        <message>
            <source>K3339_Please select one alarm type</source>
            <translation>Please select one alarm type.</translation>
        </message>
        <message>
            <source>K3340_ArmDisarm</source>
            <translation>Arm/Disarm</translation>
        </message>
        <message>
            <source>K3341_Please select a sound file</source>
            <translation>Please select a sound file.</translation>
        </message>
        <message>
            <source>K3342_NetAlarm</source>
            <translation>Network Alarm</translation>
        </message>
    </context>
    <context>
        <name>TcpIp</name>
        <message>
            <source>K6599_Lan</source>
            <translation>LAN</translation>
        </message>
        <message>
            <source>K6598_DefaultRoute</source>
            <translation>Default Route</translation>
        </message>
        <message>
            <source>K6000_MACAddress</source>
            <translation>MAC Address</translation>
        </message>
        <message>
            <source>K6278_DHCP</source>
            <translation>DHCP</translation>
        </message>
        <message>
            <source>K6274_IPAddress</source>
            <translation>IP Address</translation>
        </message>
        <message>
            <source>K8699_IPConflictTest</source>
            <translation>IP Conflict Detection</translation>
        </message>
        <message>
            <source>K0480_SubnetMask</source>
            <translation>Subnet Mask</translation>
        </message>
        <message>
            <source>K6243_Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>K6523_InternalIP</source>
            <translation>Internal IP</translation>
        </message>
        <message>
            <source>K6616_NetworkConnectionType</source>
            <translation>Network Connection Type</translation>
        </message>
        <message>
            <source>K6783_POEWorkingMode</source>
            <translation>PoE Working Mode</translation>
        </message>
        <message>
            <source>K8575_AutoDNS</source>
            <translation>Obtain DNS Automatically</translation>
        </message>
        <message>
            <source>K9301_PreferredDns</source>
            <translation>Preferred DNS</translation>
        </message>
        <message>
            <source>K6271_SecondaryDNS</source>
            <translation>Alternate DNS</translation>
        </message>
        <message>
            <source>K9302_PortsAndConnections</source>
            <translation>Ports and Connections</translation>
        </message>
        <message>
            <source>K6225_TransferMode</source>
            <translation>Transfer Mode</translation>
        </message>
        <message>
            <source>K6276_HTTPPort</source>
            <translation>HTTP Port</translation>
        </message>
        <message>
            <source>K6244_MediaPort</source>
            <translation>Media Port</translation>
        </message>
        <message>
            <source>K6440_HTTPSPort</source>
            <translation>HTTPS Port</translation>
        </message>
        <message>
            <source>K6232_HandsetPort</source>
            <translation>Mobile Port</translation>
        </message>
        <message>
            <source>K6206_MaxUsers</source>
            <translation>Maximum Connections</translation>
        </message>
        <message>
            <source>RTSP</source>
            <translation>RTSP</translation>
        </message>
        <message>
            <source>K6450_RTSPPort</source>
            <translation>RTSP Port</translation>
        </message>
        <message>
            <source>K6743_ExplanationRtspURL</source>
            <translation>RTSP URL Format</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6609_10MHalfDuplex</source>
            <translation>10M Half Duplex</translation>
        </message>
        <message>
            <source>K6610_10MFullDuplex</source>
            <translation>10M Full Duplex</translation>
        </message>
        <message>
            <source>K6611_100MHalfDuplex</source>
            <translation>100M Half Duplex</translation>
        </message>
        <message>
            <source>K6612_100MFullDuplex</source>
            <translation>100M Full Duplex</translation>
        </message>
        <message>
            <source>K6613_1000MHalfDuplex</source>
            <translation>1000M Half Duplex</translation>
        </message>
        <message>
            <source>K6614_1000MFullDuplex</source>
            <translation>1000M Full Duplex</translation>
        </message>
        <message>
            <source>K6608_AutoNegotiation</source>
            <translation>Auto-Negotiation</translation>
        </message>
        <message>
            <source>K6615_10000MFullDuplex</source>
            <translation>10000M Full Duplex</translation>
        </message>
        <message>
            <source>K6785_VLAN</source>
            <translation>VLAN</translation>
        </message>
        <message>
            <source>K6786_SWITCH</source>
            <translation>Switch</translation>
        </message>
        <message>
            <source>K6787_HUB</source>
            <translation>Hub</translation>
        </message>
        <message>
            <source>K6401_QualityPreferred</source>
            <translation>Quality Preferred</translation>
        </message>
        <message>
            <source>K6402_FluencyPreferred</source>
            <translation>Smoothness Preferred</translation>
        </message>
        <message>
            <source>K6344_Adaptive</source>
            <translation>Adaptive</translation>
        </message>
        <message>
            <source>K4604_LbWarning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>K6555_PortConflicts</source>
            <translation>The port is already in use.</translation>
        </message>
        <message>
            <source>K6424_IPAddressIllegal</source>
            <translation>The IP address is invalid.</translation>
        </message>
        <message>
            <source>K9303_SubnetMaskIllegal</source>
            <translation>The subnet mask is invalid.</translation>
        </message>
        <message>
            <source>K6425_GatewayAddressIllegal</source>
            <translation>The gateway address is invalid.</translation>
        </message>
        <message>
            <source>K6182_IPConfilict</source>
            <translation>IP Conflict</translation>
        </message>
        <message>
            <source>K6426_DNSAddressIllegal</source>
            <translation>The DNS address is invalid.</translation>
        </message>
        <message>
            <source>K6427_StandbyDNSAddressIllegal</source>
            <translation>The alternate DNS address is invalid.</translation>
        </message>
        <message>
            <source>K6600_ChangePortTip</source>
            <translation>Changing the port restarts the device. Continue?</translation>
        </message>
        <message>
            <source>K6346_ChangeIPTip</source>
            <translation>Changing the IP address disconnects the device. Continue?</translation>
        </message>
        <message>
            <source>K6347_EnableDHCPTip</source>
            <translation>Enabling DHCP may change the IP address and disconnect the device. Continue?</translation>
        </message>
        <message>
            <source>K6784_POETip</source>
            <translation>Changing the PoE working mode restarts the device. Continue?</translation>
        </message>
        <message>
            <source>K9304_SavedRestartFailed</source>
            <translation>The settings were saved, but the device did not restart. Restart it to apply the new ports or PoE mode.</translation>
        </message>
        <message>
            <source>K2356_Fail</source>
            <translation>Failed.</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6809_Conflict</source>
            <translation>Conflict</translation>
        </message>
        <message>
            <source>K6810_NoConflict</source>
            <translation>No Conflict</translation>
        </message>
    </context>
    <context>
        <name>TimeScheduleSecond</name>
        <message>
            <source>K8401_TooManyLightPeriods</source>
            <translation>A day holds at most six light periods.</translation>
        </message>
    </context>
    <context>
        <name>TimeTableView</name>
        <message>
            <source>K8801_ScheduleHourSet</source>
            <translation>armed</translation>
        </message>
        <message>
            <source>K8802_ScheduleHourClear</source>
            <translation>not armed</translation>
        </message>
    </context>
    <context>
        <name>UpgradeNote</name>
        <message>
            <source>K6007_SystemVersion</source>
            <translation>System Version</translation>
        </message>
        <message>
            <source>K6008_ReleaseDate</source>
            <translation>Release Date</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6004_DonwloadUpgrade</source>
            <translation>Download and Upgrade</translation>
        </message>
    </context>
    <context>
        <name>UpnpCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6276_HTTPPort</source>
            <translation>HTTP Port</translation>
        </message>
        <message>
            <source>K6440_HTTPSPort</source>
            <translation>HTTPS Port</translation>
        </message>
        <message>
            <source>K6450_RTSPPort</source>
            <translation>RTSP Port</translation>
        </message>
        <message>
            <source>K6244_MediaPort</source>
            <translation>Media Port</translation>
        </message>
        <message>
            <source>K6232_HandsetPort</source>
            <translation>Mobile Port</translation>
        </message>
        <message>
            <source>K6635_SNMPPort</source>
            <translation>SNMP Port</translation>
        </message>
        <message>
            <source>K6223_UpnpSettip</source>
            <translation>Port mapping needs UPnP enabled on the router.</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6555_PortConflicts</source>
            <translation>The port is already in use.</translation>
        </message>
    </context>
    <context>
        <name>UpnpTm</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K0623_Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>UserAccount</name>
        <message>
            <source>K6143_AddUser</source>
            <translation>Add User</translation>
        </message>
        <message>
            <source>K6146_ModifyUser</source>
            <translation>Modify User</translation>
        </message>
        <message>
            <source>K6145_DeleteUser</source>
            <translation>Delete User</translation>
        </message>
        <message>
            <source>K6144_ModifyPassword</source>
            <translation>Modify Password</translation>
        </message>
        <message>
            <source>K6147_AddGroup</source>
            <translation>Add Group</translation>
        </message>
        <message>
            <source>K6149_ModifyGroup</source>
            <translation>Modify Group</translation>
        </message>
        <message>
            <source>K6148_DeleteGroup</source>
            <translation>Delete Group</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K6142_Reuseable</source>
            <translation>Reusable</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6151_NoAccountPri</source>
            <translation>You have no right to manage user accounts.</translation>
        </message>
        <message>
            <source>K6156_ConfirmDelete</source>
            <translation>Are you sure you want to delete it?</translation>
        </message>
        <message>
            <source>K6169_UserTooMany</source>
            <translation>There are too many users.</translation>
        </message>
        <message>
            <source>K6152_AddUserSuccess</source>
            <translation>The user was added.</translation>
        </message>
        <message>
            <source>K6153_AddUserFailed</source>
            <translation>Adding the user failed.</translation>
        </message>
        <message>
            <source>K6154_ModifyUserSuccess</source>
            <translation>The user was modified.</translation>
        </message>
        <message>
            <source>K6155_ModifyUserFailed</source>
            <translation>Modifying the user failed.</translation>
        </message>
        <message>
            <source>K6157_DeleteUserSuccess</source>
            <translation>The user was deleted.</translation>
        </message>
        <message>
            <source>K6158_DeleteUserFailed</source>
            <translation>Deleting the user failed.</translation>
        </message>
        <message>
            <source>K6159_ModifyPasswordSuccess</source>
            <translation>The password was changed.</translation>
        </message>
        <message>
            <source>K6160_ModifyPasswordFailed</source>
            <translation>Changing the password failed.</translation>
        </message>
        <message>
            <source>K6161_AddGroupSuccess</source>
            <translation>The group was added.</translation>
        </message>
        <message>
            <source>K3745_Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>K0646_SaveSuccess</source>
            <translation>Saved successfully.</translation>
        </message>
        <message>
            <source>K6164_DeleteGroupSuccess</source>
            <translation>The group was deleted.</translation>
        </message>
    </context>
    <context>
        <name>WIFI</name>
        <message>
            <source>K6045_Wifi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K0020_Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>SSID</source>
            <translation>SSID</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K6278_DHCP</source>
            <translation>DHCP</translation>
        </message>
        <message>
            <source>K6274_IPAddress</source>
            <translation>IP Address</translation>
        </message>
        <message>
            <source>K0480_SubnetMask</source>
            <translation>Subnet Mask</translation>
        </message>
        <message>
            <source>K6243_Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6368_Better</source>
            <translation>Better</translation>
        </message>
        <message>
            <source>K6314_Good</source>
            <translation>Good</translation>
        </message>
        <message>
            <source>K6367_Low</source>
            <translation>Low</translation>
        </message>
        <message>
            <source>K6315_Lowest</source>
            <translation>Lowest</translation>
        </message>
        <message>
            <source>K6237_DeviceDoesNotExist</source>
            <translation>The device does not exist.</translation>
        </message>
        <message>
            <source>K6284_Disable</source>
            <translation>Disabled</translation>
        </message>
        <message>
            <source>K6303_NotConnected</source>
            <translation>Not Connected</translation>
        </message>
        <message>
            <source>K6217_Connected</source>
            <translation>Connected</translation>
        </message>
        <message>
            <source>K6305_Auth</source>
            <translation>Authentication</translation>
        </message>
        <message>
            <source>K6416_SignalStrength</source>
            <translation>Signal Strength</translation>
        </message>
        <message>
            <source>K9603_WifiNotJoined</source>
            <translation>Saved, but the device could not join the network. Check the network name and the password.</translation>
        </message>
        <message>
            <source>K9604_SearchFailed</source>
            <translation>The search for wireless networks failed.</translation>
        </message>
    </context>
    <context>
        <name>ZeroChannelCodeCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K3735_FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>K6709_MaxKbps</source>
            <translation>Maximum Bit Rate (Kbps)</translation>
        </message>
        <message>
            <source>ugm_authdisp.DefaultConfig</source>
            <translation>Restore Defaults</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K9542_NoFrameRateRange</source>
            <translation>The device reports no frame rate to choose from; the settings cannot be saved.</translation>
        </message>
        <message>
            <source>K2357_SaveFailed</source>
            <translation>Save failed.</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
    </context>
    <context>
        <name>alarmInEvent</name>
        <message>
            <source>K0050_AlarmIn</source>
            <translation>Alarm Input</translation>
        </message>
        <message>
            <source>K6234_EventType</source>
            <translation>Event Type</translation>
        </message>
        <message>
            <source>K0631_Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>K9205_Intrusion</source>
            <translation>Intrusion</translation>
        </message>
        <message>
            <source>K9206_Fire</source>
            <translation>Fire</translation>
        </message>
        <message>
            <source>K9207_DoorContact</source>
            <translation>Door Contact</translation>
        </message>
    </context>
    <context>
        <name>alarmOutEvent</name>
        <message>
            <source>K6063_AlarmOut</source>
            <translation>Alarm Output</translation>
        </message>
        <message>
            <source>K3024_Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>K6233_Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>K6199_Schedule</source>
            <translation>Schedule</translation>
        </message>
        <message>
            <source>K6203_Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K0631_Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>K3503_Normal</source>
            <translation>Normal</translation>
        </message>
    </context>
    <context>
        <name>areaCover</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K9152_DrawMasksHint</source>
            <translation>Drag on the picture to draw a mask (four at most). Drag a mask to move it, or one of its corners to resize it.</translation>
        </message>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>K3550_Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
    </context>
    <context>
        <name>audioConfig</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6535_AudioCoding</source>
            <translation>Audio Coding</translation>
        </message>
        <message>
            <source>K6536_AudioInput</source>
            <translation>Audio Input</translation>
        </message>
        <message>
            <source>K6537_InputVolume</source>
            <translation>Input Volume</translation>
        </message>
        <message>
            <source>info_log.camera_nr</source>
            <translation>Camera Noise Reduction</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>LINEIN</source>
            <translation>Line In</translation>
        </message>
        <message>
            <source>MICIN</source>
            <translation>Microphone In</translation>
        </message>
        <message>
            <source>K9550_NoAudioEncoding</source>
            <translation>This channel offers no audio encoding.</translation>
        </message>
    </context>
    <context>
        <name>channelCropCfg</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6255_Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>K6256_Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K9531_NoAnalogChannel</source>
            <translation>This device has no analog channel whose picture could be cropped.</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
    </context>
    <context>
        <name>channelPTZConfig</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6034_Base</source>
            <translation>Connection</translation>
        </message>
        <message>
            <source>K2211_HvType</source>
            <translation>Link Type</translation>
        </message>
        <message>
            <source>K6219_Protocol</source>
            <translation>Protocol</translation>
        </message>
        <message>
            <source>K6269_Baudrate</source>
            <translation>Baud Rate</translation>
        </message>
        <message>
            <source>K6229_DataBits</source>
            <translation>Data Bits</translation>
        </message>
        <message>
            <source>K6227_StopBits</source>
            <translation>Stop Bits</translation>
        </message>
        <message>
            <source>K6230_Parity</source>
            <translation>Parity</translation>
        </message>
        <message>
            <source>K6267_Address</source>
            <translation>Address</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K3511_Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>K6033_Network</source>
            <translation>Network</translation>
        </message>
        <message>
            <source>K6655_RS485</source>
            <translation>RS-485</translation>
        </message>
        <message>
            <source>K6656_Coaxial</source>
            <translation>Coaxial</translation>
        </message>
        <message>
            <source>RS485_2</source>
            <translation>RS-485 (2)</translation>
        </message>
        <message>
            <source>K9541_CopyNotOffered</source>
            <translation>Not copied (%1 not offered).</translation>
        </message>
    </context>
    <context>
        <name>channelStatus</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6791_ChannelName</source>
            <translation>Channel Name</translation>
        </message>
        <message>
            <source>K6054_ChannelStatus</source>
            <translation>Channel Status</translation>
        </message>
        <message>
            <source>K6789_MainSub</source>
            <translation>Main Stream/Substream</translation>
        </message>
        <message>
            <source>K6062_MotionDetection</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>K3560_VideoShelter</source>
            <translation>Video Tampering</translation>
        </message>
        <message>
            <source>K3561_VideoLost</source>
            <translation>Video Loss</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K3564_Unknown</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>K6287_NoConfig</source>
            <translation>Not Configured</translation>
        </message>
        <message>
            <source>K6284_Disable</source>
            <translation>Disabled</translation>
        </message>
        <message>
            <source>K6285_Connecting</source>
            <translation>Connecting...</translation>
        </message>
        <message>
            <source>K6286_Unauthorized</source>
            <translation>Unauthorized</translation>
        </message>
        <message>
            <source>K6217_Connected</source>
            <translation>Connected</translation>
        </message>
        <message>
            <source>K6526_Occur</source>
            <translation>Occurred</translation>
        </message>
    </context>
    <context>
        <name>codeCfg</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>ugm_authdisp.DefaultConfig</source>
            <translation>Restore Defaults</translation>
        </message>
        <message>
            <source>K8101_StreamType</source>
            <translation>Stream Type</translation>
        </message>
        <message>
            <source>K8102_Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>K8103_Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>K6108_Compression</source>
            <translation>Compression</translation>
        </message>
        <message>
            <source>K6651_EncodingComplexity</source>
            <translation>Encoding Complexity</translation>
        </message>
        <message>
            <source>K3702_Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>K3735_FPS</source>
            <translation>FPS</translation>
        </message>
        <message>
            <source>K6246_BitRateType</source>
            <translation>Bit Rate Type</translation>
        </message>
        <message>
            <source>K6336_ImageQuality</source>
            <translation>Image Quality</translation>
        </message>
        <message>
            <source>K6718_StreamMode</source>
            <translation>Stream Mode</translation>
        </message>
        <message>
            <source>K6245_BitRate(Kb/S)</source>
            <translation>Bit Rate (Kb/s)</translation>
        </message>
        <message>
            <source>K6719_StreamRange</source>
            <translation>Stream Range</translation>
        </message>
        <message>
            <source>K6301_IFrameGop</source>
            <translation>I-Frame Interval</translation>
        </message>
        <message>
            <source>H264+/H265+</source>
            <translation>H.264+/H.265+</translation>
        </message>
        <message>
            <source>K8541_AudioSource</source>
            <translation>Audio Source</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6394_CBR</source>
            <translation>CBR</translation>
        </message>
        <message>
            <source>K6395_VBR</source>
            <translation>VBR</translation>
        </message>
        <message>
            <source>K6721_GeneralMode</source>
            <translation>General Mode</translation>
        </message>
        <message>
            <source>K6722_CustomMode</source>
            <translation>Custom Mode</translation>
        </message>
        <message>
            <source>K0435_MainStream</source>
            <translation>Main Stream</translation>
        </message>
        <message>
            <source>K6436_AlarmStream</source>
            <translation>Alarm Stream</translation>
        </message>
        <message>
            <source>K6459_SubStream</source>
            <translation>Substream</translation>
        </message>
        <message>
            <source>K0642_ThirdStream</source>
            <translation>Third Stream</translation>
        </message>
        <message>
            <source>K6652_Baseline</source>
            <translation>Baseline</translation>
        </message>
        <message>
            <source>K6653_MainProfile</source>
            <translation>Main Profile</translation>
        </message>
        <message>
            <source>K6654_HighProfile</source>
            <translation>High Profile</translation>
        </message>
        <message>
            <source>K8104_BitRateRange</source>
            <translation>Enter a bit rate from %1 to %2.</translation>
        </message>
        <message>
            <source>K9710_MainSizeNotOffered</source>
            <translation>The device does not offer the stored main stream size %1x%2: choose one of its sizes.</translation>
        </message>
        <message>
            <source>K8546_ResRestart</source>
            <translation>Changing the resolution restarts the device. Continue?</translation>
        </message>
        <message>
            <source>K3511_Local</source>
            <translation>Local</translation>
        </message>
        <message>
            <source>K6656_Coaxial</source>
            <translation>Coaxial</translation>
        </message>
        <message>
            <source>K9708_CopyKeptChannel</source>
            <translation>Channels %1 were left as they were: their other streams cannot keep their resolution group under this main size.</translation>
        </message>
        <message>
            <source>K9709_CopyKeptMainSize</source>
            <translation>Channels %1 kept their own main stream size: this one belongs to another resolution group there.</translation>
        </message>
        <message>
            <source>K8105_DefaultEncodeAsk</source>
            <translation>Restore the encoding settings of every channel to their factory defaults?</translation>
        </message>
    </context>
    <context>
        <name>createCert</name>
        <message>
            <source>K6583_Country</source>
            <translation>Country</translation>
        </message>
        <message>
            <source>K6584_DomainNameIP</source>
            <translation>Domain Name/IP</translation>
        </message>
        <message>
            <source>K6585_ValidityPeriod</source>
            <translation>Validity Period</translation>
        </message>
        <message>
            <source>K6590_Day</source>
            <translation>Day</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K6586_ProvinceState</source>
            <translation>State/Province</translation>
        </message>
        <message>
            <source>K6587_Locality</source>
            <translation>City/Locality</translation>
        </message>
        <message>
            <source>K6588_Organization</source>
            <translation>Organization</translation>
        </message>
        <message>
            <source>K6589_Unit</source>
            <translation>Organizational Unit</translation>
        </message>
        <message>
            <source>K6325_Mail</source>
            <translation>Email</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6573_PrivateCertificate</source>
            <translation>Private Certificate</translation>
        </message>
        <message>
            <source>K6574_CertificateRequest</source>
            <translation>Certificate Request</translation>
        </message>
        <message>
            <source>K6579_Create</source>
            <translation>Create</translation>
        </message>
        <message>
            <source>K6592_CannotBeEmpty</source>
            <translation>Cannot be empty.</translation>
        </message>
        <message>
            <source>K6593_IllegalCountryTip</source>
            <translation>The country must be a two-letter code.</translation>
        </message>
        <message>
            <source>K6591_MayNotContainChinese</source>
            <translation>Only ASCII characters are allowed.</translation>
        </message>
        <message>
            <source>K9471_TooLongBytes</source>
            <translation>Too long: the device keeps at most %1 bytes (a letter outside A to Z takes two or more).</translation>
        </message>
        <message>
            <source>K6594_IllegalValidityPeriodTip</source>
            <translation>The validity period is invalid.</translation>
        </message>
        <message>
            <source>K6595_ValidityReriodRange</source>
            <translation>Validity Period Range</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
    </context>
    <context>
        <name>exceptionHandle</name>
        <message>
            <source>K6234_EventType</source>
            <translation>Event Type</translation>
        </message>
        <message>
            <source>K6221_NoWritableDisk</source>
            <translation>No Writable Disk</translation>
        </message>
        <message>
            <source>K4739_DiskNoSpace</source>
            <translation>Disk Full</translation>
        </message>
        <message>
            <source>K3562_NetworkDisconnection</source>
            <translation>Network Disconnected</translation>
        </message>
        <message>
            <source>K6182_IPConfilict</source>
            <translation>IP Conflict</translation>
        </message>
        <message>
            <source>K6082_HardDiskSmart</source>
            <translation>Disk S.M.A.R.T. Warning</translation>
        </message>
        <message>
            <source>info_log.logIllegalAccess</source>
            <translation>Illegal Access</translation>
        </message>
    </context>
    <context>
        <name>faceosd</name>
        <message>
            <source>K6984_DeviceNO.</source>
            <translation>Device No.</translation>
        </message>
        <message>
            <source>K6985_MonitoInfo</source>
            <translation>Monitoring Information</translation>
        </message>
        <message>
            <source>K6979_CustomPrefix</source>
            <translation>Custom Prefix</translation>
        </message>
        <message>
            <source>K6986_UploadOrgPicture</source>
            <translation>Upload Original Picture</translation>
        </message>
        <message>
            <source>K6987_UploadFace</source>
            <translation>Upload Face</translation>
        </message>
        <message>
            <source>K6988_UploadOrgFace</source>
            <translation>Upload Original Face</translation>
        </message>
        <message>
            <source>K6989_UploadShoulder</source>
            <translation>Upload Head and Shoulders</translation>
        </message>
        <message>
            <source>K6990_UploadFaceShoulder</source>
            <translation>Upload Face and Shoulders</translation>
        </message>
        <message>
            <source>K6991_UploadOrgShoulder</source>
            <translation>Upload Original Picture and Shoulders</translation>
        </message>
        <message>
            <source>K6992_UploadFaceOrgShoudler</source>
            <translation>Upload Face, Shoulders and Original Picture</translation>
        </message>
        <message>
            <source>K6313_Best</source>
            <translation>Best</translation>
        </message>
        <message>
            <source>K6314_Good</source>
            <translation>Good</translation>
        </message>
        <message>
            <source>K6315_Lowest</source>
            <translation>Lowest</translation>
        </message>
        <message>
            <source>K9916_CustomPrefixRule</source>
            <translation>Use 1 to %1 letters, digits, "-" or "_".</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K9915_PicturePrefix</source>
            <translation>Picture Name Prefix</translation>
        </message>
        <message>
            <source>K6994_CustomPrefixTip</source>
            <translation>The prefix is added to the name of every uploaded picture.</translation>
        </message>
        <message>
            <source>K9917_ShowOnPicture</source>
            <translation>Show on Picture</translation>
        </message>
        <message>
            <source>K6983_MontiorPointParam</source>
            <translation>Monitoring Point Parameters</translation>
        </message>
        <message>
            <source>K6997_CaptureTime</source>
            <translation>Capture Time</translation>
        </message>
        <message>
            <source>K6981_PictureUploadMode</source>
            <translation>Picture Upload Mode</translation>
        </message>
        <message>
            <source>K6364_Quality</source>
            <translation>Quality</translation>
        </message>
        <message>
            <source>K6998_OSDStatistical</source>
            <translation>OSD Statistics</translation>
        </message>
        <message>
            <source>K9918_SnapshotCount</source>
            <translation>Snapshot Count</translation>
        </message>
        <message>
            <source>K7001_ClearZero</source>
            <translation>Reset to Zero</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K9919_CustomPrefixInvalid</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>K9920_ClearSnapshotCountTip</source>
            <translation>Reset the snapshot count of this channel to zero?</translation>
        </message>
        <message>
            <source>K9921_ClearFailed</source>
            <translation>The snapshot count could not be reset.</translation>
        </message>
        <message>
            <source>K9922_SnapshotCountCleared</source>
            <translation>The snapshot count was reset to zero.</translation>
        </message>
    </context>
    <context>
        <name>generalInfo</name>
        <message>
            <source>K6093_HostName</source>
            <translation>Device Name</translation>
        </message>
        <message>
            <source>K6091_DeviceNo</source>
            <translation>Device No.</translation>
        </message>
        <message>
            <source>K6088_Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>K6092_VideoStandard</source>
            <translation>Video Standard</translation>
        </message>
        <message>
            <source>K6085_DateFormat</source>
            <translation>Date Format</translation>
        </message>
        <message>
            <source>K6086_DateSeparator</source>
            <translation>Date Separator</translation>
        </message>
        <message>
            <source>K6087_TimeFormat</source>
            <translation>Time Format</translation>
        </message>
        <message>
            <source>K6090_HDDFull</source>
            <translation>When Disk Is Full</translation>
        </message>
        <message>
            <source>K6108_Compression</source>
            <translation>Compression</translation>
        </message>
        <message>
            <source>K6109_PreviewStrategy</source>
            <translation>Preview Strategy</translation>
        </message>
        <message>
            <source>K6095_AutoLogout</source>
            <translation>Auto Logout</translation>
        </message>
        <message>
            <source>K6096_Minite</source>
            <translation>Minutes</translation>
        </message>
        <message>
            <source>K6094_DST</source>
            <translation>DST</translation>
        </message>
        <message>
            <source>K3551_Set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>K6097_SmartDisplay</source>
            <translation>Smart Display</translation>
        </message>
        <message>
            <source>K6098_SmartTrackingDisplay</source>
            <translation>Smart Tracking Display</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6099_Format1</source>
            <translation>YYYY MM DD</translation>
        </message>
        <message>
            <source>K6100_Format2</source>
            <translation>MM DD YYYY</translation>
        </message>
        <message>
            <source>K6101_Format3</source>
            <translation>DD MM YYYY</translation>
        </message>
        <message>
            <source>K6102_Separator1</source>
            <translation>/</translation>
        </message>
        <message>
            <source>K6103_Separator2</source>
            <translation>-</translation>
        </message>
        <message>
            <source>K6104_Separator3</source>
            <translation>.</translation>
        </message>
        <message>
            <source>K6105_Hour24</source>
            <translation>24-Hour</translation>
        </message>
        <message>
            <source>K6106_Hour12</source>
            <translation>12-Hour</translation>
        </message>
        <message>
            <source>K3534_Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>K6107_Overwrite</source>
            <translation>Overwrite</translation>
        </message>
        <message>
            <source>K6111_SmoothPriority</source>
            <translation>Smooth Priority</translation>
        </message>
        <message>
            <source>K6110_RealPriority</source>
            <translation>Real-Time Priority</translation>
        </message>
        <message>
            <source>K6089_OnStorageFull</source>
            <translation>When Storage Is Full</translation>
        </message>
        <message>
            <source>K6112_ChangeVideoFormatTip</source>
            <translation>Changing the language or video standard restarts the device. Continue?</translation>
        </message>
        <message>
            <source>K6113_NeedRestartDevice</source>
            <translation>This change restarts the device. Continue?</translation>
        </message>
    </context>
    <context>
        <name>groupDlg</name>
        <message>
            <source>K6175_GroupName</source>
            <translation>Group Name</translation>
        </message>
        <message>
            <source>K6166_Memo</source>
            <translation>Memo</translation>
        </message>
        <message>
            <source>K6167_Authority</source>
            <translation>Rights</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6147_AddGroup</source>
            <translation>Add Group</translation>
        </message>
        <message>
            <source>K6149_ModifyGroup</source>
            <translation>Modify Group</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6294_OperationFailedUserAuthority</source>
            <translation>Operation failed: the user has no right for it.</translation>
        </message>
        <message>
            <source>K6168_OperationFailed</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K9403_GroupTooMany</source>
            <translation>There are too many groups.</translation>
        </message>
        <message>
            <source>K9404_GroupNameExists</source>
            <translation>The group name already exists.</translation>
        </message>
        <message>
            <source>K9402_MemoCharacters</source>
            <translation>The memo contains characters the device cannot store.</translation>
        </message>
    </context>
    <context>
        <name>httpCfg</name>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K6575_InstallationMethods</source>
            <translation>Installation Methods</translation>
        </message>
        <message>
            <source>K6573_PrivateCertificate</source>
            <translation>Private Certificate</translation>
        </message>
        <message>
            <source>K6574_CertificateRequest</source>
            <translation>Certificate Request</translation>
        </message>
        <message>
            <source>K6578_CreateCertificateTip</source>
            <translation>Create a certificate request or a self-signed certificate.</translation>
        </message>
        <message>
            <source>K6579_Create</source>
            <translation>Create</translation>
        </message>
        <message>
            <source>K6811_Request</source>
            <translation>Request</translation>
        </message>
        <message>
            <source>K0069_strDownLoad</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>K6576_InstallingTheResultingCertificate</source>
            <translation>Install the Signed Certificate</translation>
        </message>
        <message>
            <source>K6572_Certificate</source>
            <translation>Certificate</translation>
        </message>
        <message>
            <source>K6580_Install</source>
            <translation>Install</translation>
        </message>
        <message>
            <source>K6577_InstalledCertificates</source>
            <translation>Installed Certificates</translation>
        </message>
        <message>
            <source>K6500_ATTR</source>
            <translation>Attributes</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K3514_NoFile</source>
            <translation>No File</translation>
        </message>
        <message>
            <source>K6585_ValidityPeriod</source>
            <translation>Validity Period</translation>
        </message>
        <message>
            <source>K6581_Owner</source>
            <translation>Owner</translation>
        </message>
        <message>
            <source>K6582_Issuer</source>
            <translation>Issuer</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K2354_Success</source>
            <translation>Succeeded.</translation>
        </message>
        <message>
            <source>K2356_Fail</source>
            <translation>Failed.</translation>
        </message>
        <message>
            <source>K6403_OperationSuccess</source>
            <translation>Operation succeeded.</translation>
        </message>
        <message>
            <source>K9611_Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>K4604_LbWarning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>K6812_ModifyCertificateTip</source>
            <translation>Changing the certificate restarts the web service. Continue?</translation>
        </message>
        <message>
            <source>K9902_CertificateDeletedStateNotSaved</source>
            <translation>The certificate was deleted, but the HTTPS setting was not saved.</translation>
        </message>
        <message>
            <source>K9901_SavedHttpsRestartFailed</source>
            <translation>The setting was saved, but the device did not restart. Restart it to apply the HTTPS change.</translation>
        </message>
    </context>
    <context>
        <name>importResult</name>
        <message>
            <source>K4605_BtnConfirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0010_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K7012_Progress</source>
            <translation>Progress</translation>
        </message>
        <message>
            <source>K2354_Success</source>
            <translation>Succeeded.</translation>
        </message>
        <message>
            <source>K2356_Fail</source>
            <translation>Failed.</translation>
        </message>
    </context>
    <context>
        <name>licenceplatedatabase</name>
        <message>
            <source>K8040_LPLibrary</source>
            <translation>License Plate Library</translation>
        </message>
        <message>
            <source>K0007_Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>K8042_LPNo</source>
            <translation>License Plate Number</translation>
        </message>
        <message>
            <source>K3916_Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>K0008_Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>K0604_Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>K3723_Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>K8303_ExportAll</source>
            <translation>Export All</translation>
        </message>
        <message>
            <source>K4738_No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K4602_LbTitle</source>
            <translation>Title</translation>
        </message>
        <message>
            <source>K8041_LPLibraryName</source>
            <translation>License Plate Library Name</translation>
        </message>
        <message>
            <source>K0518_AddSuccess</source>
            <translation>Added successfully.</translation>
        </message>
        <message>
            <source>K8043_LPAddError</source>
            <translation>Adding the license plate failed.</translation>
        </message>
        <message>
            <source>K0517_AddFail</source>
            <translation>Adding failed.</translation>
        </message>
        <message>
            <source>K6936_Modify</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>K6403_OperationSuccess</source>
            <translation>Operation succeeded.</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6156_ConfirmDelete</source>
            <translation>Are you sure you want to delete it?</translation>
        </message>
        <message>
            <source>K0614_ImportSelect</source>
            <translation>Select File to Import</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K9830_OverwriteFile</source>
            <translation>The file already exists. Overwrite it?</translation>
        </message>
    </context>
    <context>
        <name>lightdeter</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K7059_WhiteLightType</source>
            <translation>White Light Mode</translation>
        </message>
        <message>
            <source>K6496_DynamicTracking</source>
            <translation>Dynamic Tracking</translation>
        </message>
        <message>
            <source>K6415_LengthOfTime</source>
            <translation>Duration</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
        <message>
            <source>K6323_CopyToOtherChannel</source>
            <translation>Copy to Other Channels</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K7060_NormallyOn</source>
            <translation>Always On</translation>
        </message>
        <message>
            <source>K7061_LowFlicker</source>
            <translation>Low Flicker</translation>
        </message>
        <message>
            <source>K7062_MidFlicker</source>
            <translation>Medium Flicker</translation>
        </message>
        <message>
            <source>K7063_HighFlicker</source>
            <translation>High Flicker</translation>
        </message>
    </context>
    <context>
        <name>logDlg</name>
        <message>
            <source>K2211_HvType</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>K3703_StartTime</source>
            <translation>Start Time</translation>
        </message>
        <message>
            <source>K3704_EndTime</source>
            <translation>End Time</translation>
        </message>
        <message>
            <source>K3916_Search</source>
            <translation>Search</translation>
        </message>
        <message>
            <source>K4107_PgPrevious</source>
            <translation>Previous Page</translation>
        </message>
        <message>
            <source>K4101_PgNext</source>
            <translation>Next Page</translation>
        </message>
        <message>
            <source>K6178_Backup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>K3550_Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>info_log.logFilter</source>
            <translation>Log Filter</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>info_log.logSelSystem</source>
            <translation>System</translation>
        </message>
        <message>
            <source>info_log.logSelConfig</source>
            <translation>Configuration</translation>
        </message>
        <message>
            <source>info_log.logSelStorage</source>
            <translation>Storage</translation>
        </message>
        <message>
            <source>info_log.logSelAlarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>info_log.logSelRecord</source>
            <translation>Recording</translation>
        </message>
        <message>
            <source>info_log.logSelAccount</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>info_log.logSelClear</source>
            <translation>Clear Log</translation>
        </message>
        <message>
            <source>info_log.logSelPlayback</source>
            <translation>Playback</translation>
        </message>
        <message>
            <source>K9005_LogPowerOn</source>
            <translation>Power On</translation>
        </message>
        <message>
            <source>K9006_LogReboot</source>
            <translation>Reboot</translation>
        </message>
        <message>
            <source>info_log.net_abort</source>
            <translation>Network Disconnected</translation>
        </message>
        <message>
            <source>info_log.cfg_comm</source>
            <translation>General Settings</translation>
        </message>
        <message>
            <source>info_log.logConfSaveformat</source>
            <translation>Save Configuration</translation>
        </message>
        <message>
            <source>titles.nohdd</source>
            <translation>No HDD</translation>
        </message>
        <message>
            <source>titles.hdderror</source>
            <translation>HDD Error</translation>
        </message>
        <message>
            <source>info_log.logBackup</source>
            <translation>Backup</translation>
        </message>
        <message>
            <source>info_log.logBackupError</source>
            <translation>Backup Error</translation>
        </message>
        <message>
            <source>K9007_LogMotion</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>K9008_LogAlarmInput</source>
            <translation>Alarm Input</translation>
        </message>
        <message>
            <source>K9009_LogVideoLoss</source>
            <translation>Video Loss</translation>
        </message>
        <message>
            <source>info_log.logRecSearch</source>
            <translation>Recording Search</translation>
        </message>
        <message>
            <source>info_log.logRecDownload</source>
            <translation>Recording Download</translation>
        </message>
        <message>
            <source>info_log.logPicDownload</source>
            <translation>Picture Download</translation>
        </message>
        <message>
            <source>K9010_LogLogin</source>
            <translation>Login</translation>
        </message>
        <message>
            <source>info_log.logLogout</source>
            <translation>Logout</translation>
        </message>
        <message>
            <source>info_log.logAddUser</source>
            <translation>Add User</translation>
        </message>
        <message>
            <source>info_log.logDeleteUser</source>
            <translation>Delete User</translation>
        </message>
        <message>
            <source>info_log.logModifyUser</source>
            <translation>Modify User</translation>
        </message>
        <message>
            <source>info_log.logAddGroup</source>
            <translation>Add Group</translation>
        </message>
        <message>
            <source>info_log.logDeleteGroup</source>
            <translation>Delete Group</translation>
        </message>
        <message>
            <source>info_log.logModifyGroup</source>
            <translation>Modify Group</translation>
        </message>
        <message>
            <source>info_log.logModifyPassword</source>
            <translation>Modify Password</translation>
        </message>
        <message>
            <source>info_log.logLockUser</source>
            <translation>Lock User</translation>
        </message>
        <message>
            <source>info_log.logIllegalAccess</source>
            <translation>Illegal Access</translation>
        </message>
        <message>
            <source>info_log.logClear</source>
            <translation>Clear Log</translation>
        </message>
        <message>
            <source>info_log.playback_in</source>
            <translation>Playback Started</translation>
        </message>
        <message>
            <source>info_log.playback_out</source>
            <translation>Playback Stopped</translation>
        </message>
        <message>
            <source>info_log.logRecPlayback</source>
            <translation>Recording Playback</translation>
        </message>
        <message>
            <source>K6177_LogTime</source>
            <translation>Log Time</translation>
        </message>
        <message>
            <source>K3504_Event</source>
            <translation>Event</translation>
        </message>
        <message>
            <source>K9002_LogUnknownKind</source>
            <translation>Unknown event (%1)</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K4754_ErrMsgAboutTime</source>
            <translation>The end time must be later than the start time.</translation>
        </message>
        <message>
            <source>K6179_NoLog</source>
            <translation>No Logs</translation>
        </message>
        <message>
            <source>K9001_LogRange</source>
            <translation>Entries %1 to %2 of %3</translation>
        </message>
        <message>
            <source>Save as</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log File(*.log)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot open file:
%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>K0645_SaveFailed</source>
            <translation>Save failed.</translation>
        </message>
        <message>
            <source>K0646_SaveSuccess</source>
            <translation>Saved successfully.</translation>
        </message>
        <message>
            <source>K6180_ClearLogTip</source>
            <translation>Clear all logs on the device?</translation>
        </message>
        <message>
            <source>K9003_ClearLogFailed</source>
            <translation>The device log was not cleared.</translation>
        </message>
        <message>
            <source>K9004_LogSettingsReadFailed</source>
            <translation>The log settings could not be read from the device.</translation>
        </message>
    </context>
    <context>
        <name>modifyUserPwdDlg</name>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K6165_Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>K0002_OldPassword</source>
            <translation>Old Password</translation>
        </message>
        <message>
            <source>K0004_NewPassword</source>
            <translation>New Password</translation>
        </message>
        <message>
            <source>K0003_ConfirmPassword</source>
            <translation>Confirm Password</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6144_ModifyPassword</source>
            <translation>Modify Password</translation>
        </message>
        <message>
            <source>K6174_PasswordRule</source>
            <translation>The password combines at least 2 kinds of characters (digits, lower-case letters, upper-case letters, others) in at least 6 characters.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6173_PasswordNotEqual</source>
            <translation>The passwords do not match.</translation>
        </message>
        <message>
            <source>K6176_InvalidOldpassword</source>
            <translation>The old password is wrong.</translation>
        </message>
        <message>
            <source>K9401_PasswordCharacters</source>
            <translation>The password may contain only Latin letters, digits and symbols.</translation>
        </message>
    </context>
    <context>
        <name>motionDetectEvent</name>
        <message>
            <source>K8500_HumanBodyFilter</source>
            <translation>Human Filter</translation>
        </message>
        <message>
            <source>K8501_VehcFilter</source>
            <translation>Vehicle Filter</translation>
        </message>
        <message>
            <source>K6062_MotionDetection</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>K8539_WarningLight</source>
            <translation>Warning Light</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
        <message>
            <source>K8538_Whistle</source>
            <translation>Audible Warning</translation>
        </message>
        <message>
            <source>K8642_Audio_File</source>
            <translation>Audio File</translation>
        </message>
        <message>
            <source>K8595_NumTimes</source>
            <translation>Number of Times</translation>
        </message>
        <message>
            <source>K8662_SmartMotionDetection</source>
            <translation>Smart Motion Detection</translation>
        </message>
        <message>
            <source>K8607_ExceedSmartFilterAbility</source>
            <translation>The filter settings exceed what the device can analyze.</translation>
        </message>
    </context>
    <context>
        <name>netalarmevent</name>
        <message>
            <source>K0050_AlarmIn</source>
            <translation>Alarm Input</translation>
        </message>
        <message>
            <source>K7039_ArmDisarmPeriod</source>
            <translation>Arming Schedule</translation>
        </message>
        <message>
            <source>K9706_Linkage</source>
            <translation>Alarm Linkage</translation>
        </message>
        <message>
            <source>K6321_Default</source>
            <translation>Default</translation>
        </message>
    </context>
    <context>
        <name>pictureimport</name>
        <message>
            <source>K4605_BtnConfirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0604_Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>K7014_Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>K0010_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K7019_Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>K7013_FileNotSelected</source>
            <translation>No file selected.</translation>
        </message>
        <message>
            <source>K7016_FileSelectedNumber</source>
            <translation>Files selected</translation>
        </message>
    </context>
    <context>
        <name>ptzLinkDlg</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6234_EventType</source>
            <translation>Action</translation>
        </message>
        <message>
            <source>K6267_Address</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>K4107_PgPrevious</source>
            <translation>Previous Page</translation>
        </message>
        <message>
            <source>K4101_PgNext</source>
            <translation>Next Page</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6333_Never</source>
            <translation>Never</translation>
        </message>
        <message>
            <source>K4770_Preset</source>
            <translation>Preset</translation>
        </message>
        <message>
            <source>K6266_Tour</source>
            <translation>Tour</translation>
        </message>
        <message>
            <source>K0824_PTZPattern_Pattern</source>
            <translation>Pattern</translation>
        </message>
        <message>
            <source>K6211_PTZAct</source>
            <translation>PTZ Action</translation>
        </message>
    </context>
    <context>
        <name>ptztimingtask</name>
        <message>
            <source>K6757_TimingTaskConfig</source>
            <translation>Timed Task Settings</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6759_TimingTaskEnable</source>
            <translation>Enable Timed Tasks</translation>
        </message>
        <message>
            <source>K6758_Waitingtime</source>
            <translation>Waiting Time</translation>
        </message>
        <message>
            <source>K3554_Second</source>
            <translation>Second</translation>
        </message>
        <message>
            <source>K3749_Monday</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>K3750_Tuesday</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>K3751_Wednesday</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>K3752_Thursday</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>K3753_Friday</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>K3754_Saturday</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>K3748_Sunday</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>K8206_WholeDayTask</source>
            <translation>One Task for the Whole Day</translation>
        </message>
        <message>
            <source>K8207_TasksByTime</source>
            <translation>Tasks by Time Period</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K6322_CopyToOtherWeek</source>
            <translation>Copy to Other Week</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K6203_Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>K6701_AutoScan</source>
            <translation>Auto Scan</translation>
        </message>
        <message>
            <source>K6702_frameScan</source>
            <translation>Frame Scan</translation>
        </message>
        <message>
            <source>K6703_RandomScan</source>
            <translation>Random Scan</translation>
        </message>
        <message>
            <source>K6704_PatrolScan</source>
            <translation>Patrol Scan</translation>
        </message>
        <message>
            <source>K6705_PatternScan</source>
            <translation>Pattern Scan</translation>
        </message>
        <message>
            <source>K4770_Preset</source>
            <translation>Preset</translation>
        </message>
        <message>
            <source>K6706_PanoramaScan</source>
            <translation>Panorama Scan</translation>
        </message>
        <message>
            <source>K6707_VerticalScan</source>
            <translation>Vertical Scan</translation>
        </message>
        <message>
            <source>K6760_BallMachineRestart</source>
            <translation>Restart Dome Camera</translation>
        </message>
        <message>
            <source>K6761_BallMachineSelf-test</source>
            <translation>Dome Camera Self-Test</translation>
        </message>
        <message>
            <source>K3703_StartTime</source>
            <translation>Start Time</translation>
        </message>
        <message>
            <source>K3704_EndTime</source>
            <translation>End Time</translation>
        </message>
        <message>
            <source>K6821_TaskMode</source>
            <translation>Task Mode</translation>
        </message>
        <message>
            <source>K6452_No</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
        <message>
            <source>K4754_ErrMsgAboutTime</source>
            <translation>The end time must be later than the start time.</translation>
        </message>
        <message>
            <source>K3337_TimeIntervalCrossing</source>
            <translation>The time periods overlap.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K9664_TimingTaskRefused</source>
            <translation>The device refused the task in row %1 on %2.</translation>
        </message>
        <message>
            <source>时间无效</source>
            <translation>The time is invalid.</translation>
        </message>
        <message>
            <source>K8205_WaitTimeOutOfRange</source>
            <translation>The waiting time is outside the range shown beside it.</translation>
        </message>
        <message>
            <source>保存成功</source>
            <translation>The settings were saved.</translation>
        </message>
    </context>
    <context>
        <name>selectCopyChannelDlg</name>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6338_ALL</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6323_CopyToOtherChannel</source>
            <translation>Copy to Other Channels</translation>
        </message>
    </context>
    <context>
        <name>setTimePeriod2</name>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
    </context>
    <context>
        <name>setTimePeriodWidget</name>
        <message>
            <source>K6240_Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>K6202_MD</source>
            <translation>Motion Detection</translation>
        </message>
        <message>
            <source>K0631_Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>K6322_CopyToOtherWeek</source>
            <translation>Copy to Other Week</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K3748_Sunday</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>K3749_Monday</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>K3750_Tuesday</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>K3751_Wednesday</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>K3752_Thursday</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>K3753_Friday</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>K3754_Saturday</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>K3763_DefaulTime</source>
            <translation>Default Time</translation>
        </message>
        <message>
            <source>K3764_CurTime</source>
            <translation>Current Time</translation>
        </message>
        <message>
            <source>K0420_Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
    </context>
    <context>
        <name>smartCfg</name>
        <message>
            <source>K6514_TestType</source>
            <translation>Test Type</translation>
        </message>
        <message>
            <source>K6517_StartSelftest</source>
            <translation>Start Self-Test</translation>
        </message>
        <message>
            <source>K6518_StopSelftest</source>
            <translation>Stop Self-Test</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K3526_SerialNumber</source>
            <translation>Serial Number</translation>
        </message>
        <message>
            <source>K6208_Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>K6800_LastTestTime</source>
            <translation>Last Test Time</translation>
        </message>
        <message>
            <source>K6801_Temperature</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <source>K6802_LifeTime</source>
            <translation>Power-On Time</translation>
        </message>
        <message>
            <source>K9034_SelfTest</source>
            <translation>Self-Test</translation>
        </message>
        <message>
            <source>K4779_ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>K6803_AttributeName</source>
            <translation>Attribute Name</translation>
        </message>
        <message>
            <source>K6804_Value</source>
            <translation>Value</translation>
        </message>
        <message>
            <source>K6805_Worst</source>
            <translation>Worst</translation>
        </message>
        <message>
            <source>K6806_Threshold</source>
            <translation>Threshold</translation>
        </message>
        <message>
            <source>K6807_RawValue</source>
            <translation>Raw Value</translation>
        </message>
        <message>
            <source>K6515_Short</source>
            <translation>Short Test</translation>
        </message>
        <message>
            <source>K6516_Extended</source>
            <translation>Extended Test</translation>
        </message>
        <message>
            <source>K6520_Passed</source>
            <translation>Passed</translation>
        </message>
        <message>
            <source>K6521_Failed</source>
            <translation>Failed</translation>
        </message>
        <message>
            <source>K9026_SelftestStopped</source>
            <translation>Stopped</translation>
        </message>
        <message>
            <source>K9027_SmartGood</source>
            <translation>Good</translation>
        </message>
        <message>
            <source>K9028_SmartWarning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>K9029_SmartBad</source>
            <translation>Bad</translation>
        </message>
        <message>
            <source>K9032_SmartAttrFailed</source>
            <translation>Reading the disk's attributes failed.</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K9033_SmartReadFailed</source>
            <translation>Reading the self-test state failed.</translation>
        </message>
    </context>
    <context>
        <name>smartEventAudioException</name>
        <message>
            <source>K6712_AbnormalAudioInput</source>
            <translation>Abnormal Audio Input</translation>
        </message>
        <message>
            <source>K6713_StrongSoundIntensity</source>
            <translation>Sudden Sound Increase</translation>
        </message>
        <message>
            <source>K6715_SoundIntensityDroppedSharply</source>
            <translation>Sudden Sound Drop</translation>
        </message>
        <message>
            <source>K6714_SoundIntensityThreshold</source>
            <translation>Sound Intensity Threshold</translation>
        </message>
    </context>
    <context>
        <name>smartEventBase</name>
        <message>
            <source>K8627_PedsVehiAtLeastOnce</source>
            <translation>Check at least one of %1 and %2.</translation>
        </message>
        <message>
            <source>K9211_PresetNumber</source>
            <translation>Preset%1</translation>
        </message>
        <message>
            <source>K8634_SmartPresetEmpty</source>
            <translation>No Presets</translation>
        </message>
        <message>
            <source>K6404_OperationFail</source>
            <translation>Operation failed.</translation>
        </message>
    </context>
    <context>
        <name>smartEventPassLine</name>
        <message>
            <source>K6686_EnableOSDOverlay</source>
            <translation>Enable OSD Overlay</translation>
        </message>
    </context>
    <context>
        <name>smartEventRulePage</name>
        <message>
            <source>K6249_Sensitivity</source>
            <translation>Sensitivity</translation>
        </message>
        <message>
            <source>K6494_TimeThreshold</source>
            <translation>Time Threshold</translation>
        </message>
        <message>
            <source>K6495_Percent</source>
            <translation>Percent</translation>
        </message>
        <message>
            <source>K8631_SmartPreset</source>
            <translation>Smart Preset</translation>
        </message>
        <message>
            <source>K0478_Channel</source>
            <translation>Channel</translation>
        </message>
        <message>
            <source>K6492_WarningSurfaces</source>
            <translation>Warning Area</translation>
        </message>
        <message>
            <source>K6493_Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>K6253_Interval</source>
            <translation>Interval</translation>
        </message>
        <message>
            <source>K6235_Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>K8500_HumanBodyFilter</source>
            <translation>Human Filter</translation>
        </message>
        <message>
            <source>K8501_VehcFilter</source>
            <translation>Vehicle Filter</translation>
        </message>
        <message>
            <source>K6491_PlotArea</source>
            <translation>Drawing Area</translation>
        </message>
        <message>
            <source>K3550_Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
        <message>
            <source>K6257_Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K6564_Journey</source>
            <translation>Travel</translation>
        </message>
        <message>
            <source>K6565_Offset</source>
            <translation>Offset</translation>
        </message>
        <message>
            <source>K6566_Weight</source>
            <translation>Weight</translation>
        </message>
        <message>
            <source>K8607_ExceedSmartFilterAbility</source>
            <translation>The filter settings exceed what the device can analyze.</translation>
        </message>
        <message>
            <source>K9210_CopyHeldSettings</source>
            <translation>Copied the settings this channel holds on the device; your unsaved changes were not copied.</translation>
        </message>
    </context>
    <context>
        <name>snmpCfg</name>
        <message>
            <source>K6617_SNMPv1v2</source>
            <translation>SNMP v1/v2</translation>
        </message>
        <message>
            <source>K6618_EnableSNMPv1</source>
            <translation>Enable SNMP v1</translation>
        </message>
        <message>
            <source>K6619_EnableSNMPv2</source>
            <translation>Enable SNMP v2</translation>
        </message>
        <message>
            <source>K6620_ReadCommunity</source>
            <translation>Read Community</translation>
        </message>
        <message>
            <source>K6621_WriteCommunity</source>
            <translation>Write Community</translation>
        </message>
        <message>
            <source>K6622_TrapAddress</source>
            <translation>Trap Address</translation>
        </message>
        <message>
            <source>K6623_TrapPort</source>
            <translation>Trap Port</translation>
        </message>
        <message>
            <source>K6624_TrapCommunityName</source>
            <translation>Trap Community</translation>
        </message>
        <message>
            <source>K6625_SNMPv3</source>
            <translation>SNMP v3</translation>
        </message>
        <message>
            <source>K6626_EnableSNMPv3</source>
            <translation>Enable SNMP v3</translation>
        </message>
        <message>
            <source>K6627_ReadSecurityName</source>
            <translation>Read Security Name</translation>
        </message>
        <message>
            <source>K6633_WriteSecurityName</source>
            <translation>Write Security Name</translation>
        </message>
        <message>
            <source>K6628_SecurityLevel</source>
            <translation>Security Level</translation>
        </message>
        <message>
            <source>K6629_AuthenticationAlgorithm</source>
            <translation>Authentication Algorithm</translation>
        </message>
        <message>
            <source>K6630_AuthenticationPassword</source>
            <translation>Authentication Password</translation>
        </message>
        <message>
            <source>K6631_KeyAlgorithm</source>
            <translation>Key Algorithm</translation>
        </message>
        <message>
            <source>K6632_PrivateKeyPassword</source>
            <translation>Private Key Password</translation>
        </message>
        <message>
            <source>K6634_SNMPOtherConfiguration</source>
            <translation>Other SNMP Settings</translation>
        </message>
        <message>
            <source>K6635_SNMPPort</source>
            <translation>SNMP Port</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>snmp.no_auth_no_priv</source>
            <translation>No authentication, no encryption</translation>
        </message>
        <message>
            <source>snmp.auth_no_priv</source>
            <translation>Authentication, no encryption</translation>
        </message>
        <message>
            <source>snmp.auth_priv</source>
            <translation>Authentication and encryption</translation>
        </message>
        <message>
            <source>K6638_CannotBeNull</source>
            <translation>Cannot be empty.</translation>
        </message>
        <message>
            <source>K6637_PasswordLengthMustGreaterThan7</source>
            <translation>The password must be at least 8 characters.</translation>
        </message>
    </context>
    <context>
        <name>systemInfo</name>
        <message>
            <source>K6004_DonwloadUpgrade</source>
            <translation>Download and Upgrade</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K6002_Item</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>K6003_Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>K6000_MACAddress</source>
            <translation>MAC Address</translation>
        </message>
        <message>
            <source>K6001_Channels</source>
            <translation>Channels</translation>
        </message>
        <message>
            <source>K6005_AnalogChannels</source>
            <translation>Analog Channels</translation>
        </message>
        <message>
            <source>K6006_DigitalChannel</source>
            <translation>Digital Channels</translation>
        </message>
        <message>
            <source>K0509_DevAudio</source>
            <translation>Audio In/Out</translation>
        </message>
        <message>
            <source>K0510_DevAlarm</source>
            <translation>Alarm In/Out</translation>
        </message>
        <message>
            <source>K6007_SystemVersion</source>
            <translation>System Version</translation>
        </message>
        <message>
            <source>K6022_FaceRecognitionVersion</source>
            <translation>Face Recognition Version</translation>
        </message>
        <message>
            <source>K6023_FaceCaptureVersion</source>
            <translation>Face Capture Version</translation>
        </message>
        <message>
            <source>K6008_ReleaseDate</source>
            <translation>Release Date</translation>
        </message>
        <message>
            <source>K0425_DevMode</source>
            <translation>Device Model</translation>
        </message>
        <message>
            <source>K6009_UpdatedVersion</source>
            <translation>Latest Version</translation>
        </message>
        <message>
            <source>K4723_UpFail</source>
            <translation>Upgrade failed.</translation>
        </message>
        <message>
            <source>K6012_Downloading</source>
            <translation>Downloading...</translation>
        </message>
        <message>
            <source>K6020_Progress</source>
            <translation>Progress</translation>
        </message>
        <message>
            <source>K6010_QueryVersionFailed</source>
            <translation>Querying the version failed.</translation>
        </message>
        <message>
            <source>K6011_Querying</source>
            <translation>Querying...</translation>
        </message>
        <message>
            <source>K6014_NetAbnormity</source>
            <translation>Network error.</translation>
        </message>
        <message>
            <source>K6015_FindNewVersion</source>
            <translation>A new version is available.</translation>
        </message>
        <message>
            <source>K6016_CurrentVersionNew</source>
            <translation>The current version is the latest.</translation>
        </message>
        <message>
            <source>K6017_OtherErrors</source>
            <translation>Other Errors</translation>
        </message>
        <message>
            <source>K0804_Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>K6018_UpdateSuccess</source>
            <translation>Upgraded successfully.</translation>
        </message>
        <message>
            <source>K6013_Downloaded</source>
            <translation>Downloaded</translation>
        </message>
        <message>
            <source>K6019_Upgrading</source>
            <translation>Upgrading...</translation>
        </message>
    </context>
    <context>
        <name>testDlg</name>
        <message>
            <source>K6268_TestPleaseWait</source>
            <translation>Testing, please wait...</translation>
        </message>
    </context>
    <context>
        <name>timeCfg</name>
        <message>
            <source>K6135_TimeZone</source>
            <translation>Time Zone</translation>
        </message>
        <message>
            <source>K6136_SystemTime</source>
            <translation>System Time</translation>
        </message>
        <message>
            <source>K6139_AutoSyncPCTime</source>
            <translation>Sync with PC Time Automatically</translation>
        </message>
        <message>
            <source>K6138_SyncPC</source>
            <translation>Sync with PC</translation>
        </message>
        <message>
            <source>K0414_Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>K6137_SaveTime</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>conf_net.gmt+00</source>
            <translation>GMT+00:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+01</source>
            <translation>GMT+01:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+02</source>
            <translation>GMT+02:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+03</source>
            <translation>GMT+03:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+03:30</source>
            <translation>GMT+03:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+04</source>
            <translation>GMT+04:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+04:30</source>
            <translation>GMT+04:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+05</source>
            <translation>GMT+05:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+05:30</source>
            <translation>GMT+05:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+05:45</source>
            <translation>GMT+05:45</translation>
        </message>
        <message>
            <source>conf_net.gmt+06</source>
            <translation>GMT+06:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+06:30</source>
            <translation>GMT+06:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+07</source>
            <translation>GMT+07:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+08</source>
            <translation>GMT+08:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+09</source>
            <translation>GMT+09:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+09:30</source>
            <translation>GMT+09:30</translation>
        </message>
        <message>
            <source>conf_net.gmt+10</source>
            <translation>GMT+10:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+11</source>
            <translation>GMT+11:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+12</source>
            <translation>GMT+12:00</translation>
        </message>
        <message>
            <source>conf_net.gmt+13</source>
            <translation>GMT+13:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-01</source>
            <translation>GMT-01:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-02</source>
            <translation>GMT-02:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-03</source>
            <translation>GMT-03:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-03:30</source>
            <translation>GMT-03:30</translation>
        </message>
        <message>
            <source>conf_net.gmt-04</source>
            <translation>GMT-04:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-05</source>
            <translation>GMT-05:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-06</source>
            <translation>GMT-06:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-07</source>
            <translation>GMT-07:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-08</source>
            <translation>GMT-08:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-09</source>
            <translation>GMT-09:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-10</source>
            <translation>GMT-10:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-11</source>
            <translation>GMT-11:00</translation>
        </message>
        <message>
            <source>conf_net.gmt-12</source>
            <translation>GMT-12:00</translation>
        </message>
        <message>
            <source>K9501_DeviceTimeInvalid</source>
            <translation>The device reports no valid date and time; set it before saving.</translation>
        </message>
        <message>
            <source>K6141_SynFailed</source>
            <translation>Synchronization failed.</translation>
        </message>
        <message>
            <source>K6140_SynSuccess</source>
            <translation>Synchronized successfully.</translation>
        </message>
    </context>
    <context>
        <name>timeschedulefirst</name>
        <message>
            <source>K9111_LoadFailed</source>
            <translation>Reading the settings from the device failed; nothing can be saved until a refresh succeeds.</translation>
        </message>
        <message>
            <source>K8401_TooManyLightPeriods</source>
            <translation>A day holds at most six light periods.</translation>
        </message>
        <message>
            <source>K0645_SaveFailed</source>
            <translation>Save failed.</translation>
        </message>
    </context>
    <context>
        <name>upgradeDlg</name>
        <message>
            <source>K0419_Upgrade</source>
            <translation>Upgrade</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6018_UpdateSuccess</source>
            <translation>Upgraded successfully.</translation>
        </message>
        <message>
            <source>K4723_UpFail</source>
            <translation>Upgrade failed.</translation>
        </message>
    </context>
    <context>
        <name>userDlg</name>
        <message>
            <source>K0001_Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>K0005_Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>K0003_ConfirmPassword</source>
            <translation>Confirm Password</translation>
        </message>
        <message>
            <source>K6165_Group</source>
            <translation>Group</translation>
        </message>
        <message>
            <source>K6166_Memo</source>
            <translation>Memo</translation>
        </message>
        <message>
            <source>K6142_Reuseable</source>
            <translation>Reusable</translation>
        </message>
        <message>
            <source>K6167_Authority</source>
            <translation>Rights</translation>
        </message>
        <message>
            <source>K0019_All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>K0009_Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>K0421_Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>K6143_AddUser</source>
            <translation>Add User</translation>
        </message>
        <message>
            <source>K6146_ModifyUser</source>
            <translation>Modify User</translation>
        </message>
        <message>
            <source>K6174_PasswordRule</source>
            <translation>The password combines at least 2 kinds of characters (digits, lower-case letters, upper-case letters, others) in at least 6 characters.</translation>
        </message>
        <message>
            <source>K4705_Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>K6168_OperationFailed</source>
            <translation>Operation failed.</translation>
        </message>
        <message>
            <source>K6169_UserTooMany</source>
            <translation>There are too many users.</translation>
        </message>
        <message>
            <source>K6170_UserNameExists</source>
            <translation>The user name already exists.</translation>
        </message>
        <message>
            <source>K6171_SelectGroup</source>
            <translation>Select Group</translation>
        </message>
        <message>
            <source>K6172_UsernameRule</source>
            <translation>The user name needs at least this many characters:</translation>
        </message>
        <message>
            <source>K9401_PasswordCharacters</source>
            <translation>The password may contain only Latin letters, digits and symbols.</translation>
        </message>
        <message>
            <source>K6173_PasswordNotEqual</source>
            <translation>The passwords do not match.</translation>
        </message>
        <message>
            <source>K9402_MemoCharacters</source>
            <translation>The memo contains characters the device cannot store.</translation>
        </message>
    </context>
    <context>
        <name>videoOcclusion</name>
        <message>
            <source>K9115_On</source>
            <translation>On</translation>
        </message>
        <message>
            <source>K6458_TimePeriods</source>
            <translation>Time Periods</translation>
        </message>
        <message>
            <source>K8539_WarningLight</source>
            <translation>Warning Light</translation>
        </message>
        <message>
            <source>K8537_FlickerFreq</source>
            <translation>Flicker Frequency</translation>
        </message>
        <message>
            <source>K7060_NormallyOn</source>
            <translation>Always On</translation>
        </message>
        <message>
            <source>K7061_LowFlicker</source>
            <translation>Low Flicker</translation>
        </message>
        <message>
            <source>K7062_MidFlicker</source>
            <translation>Medium Flicker</translation>
        </message>
        <message>
            <source>K7063_HighFlicker</source>
            <translation>High Flicker</translation>
        </message>
    </context>
</TS>

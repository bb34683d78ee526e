/*
 * Sets up the line-crossing page: a line shape, with directions, target filters, the light linkage
 * rows and auto-tracking, read and written by the crossline commands.
 */
#include "pages/smart/smartEventCrossLine.h"

#include "sdk/ZRCommands.h"

smartEventCrossLine::smartEventCrossLine(QWidget *parent)
    : smartEventRulePage({CZRSmartEventBase::CrossLine, ZR_CMD_GET_SMART_CROSSLINE, ZR_CMD_SET_SMART_CROSSLINE, ShapeLine,
                          SmartKindSpec::Directions | SmartKindSpec::Filters | SmartKindSpec::Lights
                              | SmartKindSpec::AutoTrack},
                         parent)
{
}

/*
 * Configures each area page and whole-picture page by the spec it hands the shared rule page: the
 * event's kind, its read and write commands, the shape drawn and the flags for the optional parts
 * of the form. The form, the binding, the drawing and the saving all live in smartEventRulePage,
 * which reads these flags to add, hide or skip widgets and linkage rows.
 */
#include "pages/smart/smartEventKinds.h"

#include "sdk/ZRCommands.h"

namespace {

using K = SmartKindSpec;
using E = CZRSmartEventBase;
// Every area kind draws its rules as polygons.
constexpr int Polygon = smartEventBase::ShapePolygon;
// A negative shape makes the rule page hide the draw and clear buttons and let mouse input pass
// through the overlay.
constexpr int NoShape = -1;

} // namespace

smartEventAreaIntrusion::smartEventAreaIntrusion(QWidget *parent)
    : smartEventRulePage({E::AreaIntrusion, ZR_CMD_GET_SMART_INTRUSION, ZR_CMD_SET_SMART_INTRUSION, Polygon,
                          K::Threshold | K::Percent | K::Filters | K::Lights | K::AutoTrack},
                         parent)
{
}

smartEventAreaIn::smartEventAreaIn(QWidget *parent)
    : smartEventRulePage({E::AreaIn, ZR_CMD_GET_SMART_AREAIN, ZR_CMD_SET_SMART_AREAIN, Polygon,
                          K::Filters | K::Lights | K::AutoTrack},
                         parent)
{
}

smartEventAreaOut::smartEventAreaOut(QWidget *parent)
    : smartEventRulePage({E::AreaOut, ZR_CMD_GET_SMART_AREAOUT, ZR_CMD_SET_SMART_AREAOUT, Polygon,
                          K::Filters | K::Lights | K::AutoTrack},
                         parent)
{
}

// Fast moving sets no flags, so it keeps the sensitivity, rules, interval, schedule and linkage,
// and loses the whistle, warning light and auto-track linkage rows.
smartEventAreaMove::smartEventAreaMove(QWidget *parent)
    : smartEventRulePage({E::AreaMove, ZR_CMD_GET_SMART_AREAMOVE, ZR_CMD_SET_SMART_AREAMOVE, Polygon, 0}, parent)
{
}

// The suffix goes onto the suffixed widget names, so cb_channels becomes cb_channels_Left.
// WarningLight keeps the warning light linkage row although the kind has no Lights flag, so only
// the whistle row is removed.
smartEventAreaLeft::smartEventAreaLeft(QWidget *parent)
    : smartEventRulePage({E::AreaLeft, ZR_CMD_GET_SMART_AREALEFT, ZR_CMD_SET_SMART_AREALEFT, Polygon,
                          K::Threshold | K::WarningLight, "hs_proportion", "_Left"},
                         parent)
{
}

smartEventAreaLose::smartEventAreaLose(QWidget *parent)
    : smartEventRulePage({E::AreaLose, ZR_CMD_GET_SMART_AREALOSE, ZR_CMD_SET_SMART_AREALOSE, Polygon, K::Threshold}, parent)
{
}

smartEventWanderDetect::smartEventWanderDetect(QWidget *parent)
    : smartEventRulePage({E::WanderDetect, ZR_CMD_GET_SMART_WANDER, ZR_CMD_SET_SMART_WANDER, Polygon,
                          K::Threshold | K::Wander},
                         parent)
{
}

// The percent slider of this kind takes the object name hs_percent.
smartEventPersonGether::smartEventPersonGether(QWidget *parent)
    : smartEventRulePage({E::PersonGether, ZR_CMD_GET_SMART_GATHER, ZR_CMD_SET_SMART_GATHER, Polygon, K::Percent,
                          "hs_percent"},
                         parent)
{
}

smartEventParkingDetect::smartEventParkingDetect(QWidget *parent)
    : smartEventRulePage({E::ParkingDetect, ZR_CMD_GET_SMART_PARKING, ZR_CMD_SET_SMART_PARKING, Polygon, K::Threshold},
                         parent)
{
}

// OneRule hides the rule picker, but the rule list still fills and rule 0 is selected and edited;
// with no shape nothing is drawn on the picture.
SmartEventVirtualFocal::SmartEventVirtualFocal(QWidget *parent)
    : smartEventRulePage({E::VirtualFocal, ZR_CMD_GET_SMART_VIRTUALFOCAL, ZR_CMD_SET_SMART_VIRTUALFOCAL, NoShape,
                          K::OneRule},
                         parent)
{
}

SmartEventSceneChange::SmartEventSceneChange(QWidget *parent)
    : smartEventRulePage({E::SceneChange, ZR_CMD_GET_SMART_SCENECHANGE, ZR_CMD_SET_SMART_SCENECHANGE, NoShape,
                          K::OneRule},
                         parent)
{
}

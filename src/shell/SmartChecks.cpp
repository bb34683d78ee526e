/*
 * Checks with the device whether a smart feature may be turned on, and tells the operator what
 * stands in the way. SmartExclusionCheck reads the channel's exclusion entries and warns on the
 * device's refusal codes. Otherwise it asks Ok/Cancel when the feature conflicts with another or
 * needs a restart, naming the other feature from the table or, for the plan feature, by its
 * sub-kind. SmartRejectCheck opens its own CGI session to read the reject flags, lets camera
 * abilities override them, and shows the reason when the feature is refused.
 */
#include "shell/SmartChecks.h"

#include "infra/MessageBox.h"
#include "sdk/ZRConfig.h"
#include "sdk/ZRNetCGI.h"
#include "shell/CommonWidget.h"
#include "shell/PageIds.h"

#include <QCoreApplication>

namespace {

// Looks keys up in the "SmartChecks" context, so every QT_TRANSLATE_NOOP here must name that same
// context or its text stays untranslated.
QString text(const char *key)
{
    return QCoreApplication::translate("SmartChecks", key);
}

// The names of the features a conflict may name; 4 and 16 have none.
const char *const kFeatureNames[] = {
    QT_TRANSLATE_NOOP("SmartChecks", "K3565_LineCrossing"),
    QT_TRANSLATE_NOOP("SmartChecks", "K4749_AreaSmartEvent"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6069_RegionEntrance"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6070_RegionExiting"),
    nullptr,
    QT_TRANSLATE_NOOP("SmartChecks", "K6072_FaceRecognition"),
    QT_TRANSLATE_NOOP("SmartChecks", "K8622_PeopleFlowCounting"),
    QT_TRANSLATE_NOOP("SmartChecks", "K8623_CrowdDensityMonitoring"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6071_FastMoving"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6067_UnattendedObject"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6068_ObjectMissing"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6073_LoiteringDetection"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6075_ParkingDetection"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6078_BlurredDetection"),
    QT_TRANSLATE_NOOP("SmartChecks", "K6076_SceneChangeDetection"),
    QT_TRANSLATE_NOOP("SmartChecks", "K8569_Heatmap"),
    nullptr,
    QT_TRANSLATE_NOOP("SmartChecks", "K6079_AudioExceptionDetection"),
};
// The count follows the table: 18 slots, so entry.conflict 0 to 17 indexes it directly, and 17
// gives the audio exception name.
constexpr int kFeatureNameCount = int(sizeof kFeatureNames / sizeof kFeatureNames[0]);
// A conflict equal to this value lies outside the table and is named through the entry's sub-kind
// instead.
constexpr int kPlanFeature = 19;

QString conflictName(ZRHandle webHandle, int channel, const CZRSmartExclude::Entry &entry)
{
    // A filled slot gives its translated name; a null slot gives an empty name.
    if (entry.conflict >= 0 && entry.conflict < kFeatureNameCount)
        return kFeatureNames[entry.conflict] ? text(kFeatureNames[entry.conflict]) : QString();
    // Any other value outside the table, such as -1 or 18, has no name.
    if (entry.conflict != kPlanFeature)
        return QString();
    switch (entry.subKind) {
    case 1: {
        QString name = text(QT_TRANSLATE_NOOP("SmartChecks", "K8654_Perimeter"));
        // Only sub-kind 1 reads the plan; a failed read or a clear motion flag leaves just the
        // perimeter name.
        CZRSmartPlan plan;
        if (ZRCGIConfigGetSmartPlan(webHandle, channel, &plan) == ZR_OK && plan.GetMotionFlag())
            name += QStringLiteral(", ") + text(QT_TRANSLATE_NOOP("SmartChecks", "K8662_SmartMotionDetection"));
        return name;
    }
    case 2:
        return text(QT_TRANSLATE_NOOP("SmartChecks", "K8655_ObjectDetection"));
    case 3:
        return text(QT_TRANSLATE_NOOP("SmartChecks", "K8621_PeopleCounting"));
    case 4:
        return text(QT_TRANSLATE_NOOP("SmartChecks", "K8663_ExceptDetectwidthStatis"));
    default:
        return QString();
    }
}

// Returns 0, the value of an accepted check, so the caller still goes on after the warning.
int warnAndGoOn(QWidget *parent, const char *key)
{
    INFRA::MessageBox::Warning(parent, text(QT_TRANSLATE_NOOP("SmartChecks", "K4604_LbWarning")), text(key));
    return 0;
}

} // namespace

int SmartExclusionCheck(QWidget *parent, ZRHandle webHandle, const QString &featureText, int channel,
                        int featureIndex, bool *needsRestart, bool withPlanTips)
{
    // Cleared first so that every early return leaves a defined answer.
    if (needsRestart)
        *needsRestart = false;
    if (!webHandle)
        return -1;
    CZRSmartExclude exclusion;
    const int answer = ZRCGIConfigGetSmartExclude(webHandle, channel, &exclusion);
    // Codes -5 to -2 each show their own warning and then let the caller proceed.
    switch (answer) {
    case -5:
        return warnAndGoOn(parent, QT_TRANSLATE_NOOP("SmartChecks", "K8557_SmartReject2"));
    case -4:
        return warnAndGoOn(parent, QT_TRANSLATE_NOOP("SmartChecks", "K8540_SmartMutex"));
    case -3:
        return warnAndGoOn(parent, QT_TRANSLATE_NOOP("SmartChecks", "K8556_CheckPedsVehi"));
    case -2:
        return warnAndGoOn(parent, QT_TRANSLATE_NOOP("SmartChecks", "K8555_CheckFace"));
    default:
        if (answer < 0)
            return -1; // the device cannot tell; nothing to ask the operator
        break;
    }

    // The restart flag is reported even when the operator later cancels.
    const CZRSmartExclude::Entry entry = exclusion.GetEntry(featureIndex);
    if (needsRestart)
        *needsRestart = entry.restart;
    QString message;
    if (entry.conflict >= 0) {
        message = text(entry.restart ? QT_TRANSLATE_NOOP("SmartChecks", "K8698_SmartPlanTips2")
                                     : QT_TRANSLATE_NOOP("SmartChecks", "K8658_SmartPlanTips"));
        // Plan tips add a third placeholder: "%2" becomes "%2,%3", so the first arg() fills %1 and
        // %2, and the second fills %3 with the motion detection name.
        if (withPlanTips)
            message.replace(QStringLiteral("%2"), QStringLiteral("%2,%3"));
        message = message.arg(featureText, conflictName(webHandle, channel, entry));
        if (withPlanTips)
            message = message.arg(text(QT_TRANSLATE_NOOP("SmartChecks", "K6062_MotionDetection")));
    } else if (entry.restart) {
        message = text(QT_TRANSLATE_NOOP("SmartChecks", "K8702_SmartPlanTips3")).arg(featureText);
    } else {
        // No conflict and no restart: nothing to ask, so the check passes silently.
        return 0;
    }
    const int button = INFRA::MessageBox::Information(parent, text(QT_TRANSLATE_NOOP("SmartChecks", "K3741_Msg")),
                                                      message, INFRA::MessageBox::Ok | INFRA::MessageBox::Cancel);
    // Ok gives 0; Cancel or any other button gives -3.
    return button == INFRA::MessageBox::Ok ? 0 : -3;
}

int SmartRejectCheck(CommonWidget *page, int mode, int channel, SmartRejectVariant variant, bool *answered)
{
    if (answered)
        *answered = true;
    // A negative mode skips the check: allowed, with answered left true.
    if (mode < 0)
        return 1;
    ZRHandle cgi = 0;
    CZRSmartReject flags;
    bool read = false;
    // The session lives only for this read; if creating it fails, read stays false and the reason
    // defaults to Allowed.
    if (ZRCGIConfigCreate(&cgi, &page->loginInfo()) == ZR_OK) {
        read = ZRCGIConfigGetSmartReject(cgi, channel, &flags) == ZR_OK;
        ZRCGIConfigDelete(cgi);
    }

    CZRSmartReject::Reason reason = read ? flags.GetReason(mode) : CZRSmartReject::Allowed;
    const SessionFacts &facts = page->session();
    // False only for a device other than a camera whose flags could not be read, so the caller can
    // tell that the 1 returned was assumed.
    if (answered)
        *answered = read || facts.deviceType() == toInt(DeviceType::Camera);
    if (facts.deviceType() == toInt(DeviceType::Camera)) {
        // Cameras answer through their abilities instead of the flags; the smart event needs
        // both of its two.
        const bool allowed = variant == SmartRejectVariant::TargetFilter
            ? facts.hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_TARGET_FILTER)
            : facts.hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_SMART_EVENT_A) && facts.hasAbility(ZRFUNCTION_OPTIONAL, ZRABILITY_SMART_EVENT_B);
        reason = allowed ? CZRSmartReject::Allowed : CZRSmartReject::Other;
    }
    if (reason == CZRSmartReject::Allowed)
        return 1;
    // Every reason other than FaceInUse and Mutex, including the Other set for cameras, shows the
    // generic refusal.
    const char *key = reason == CZRSmartReject::FaceInUse ? QT_TRANSLATE_NOOP("SmartChecks", "K8555_CheckFace")
        : reason == CZRSmartReject::Mutex                 ? QT_TRANSLATE_NOOP("SmartChecks", "K8540_SmartMutex")
                                                          : QT_TRANSLATE_NOOP("SmartChecks", "K8557_SmartReject2");
    INFRA::MessageBox::Information(page, text(QT_TRANSLATE_NOOP("SmartChecks", "K4705_Message")), text(key));
    return 0;
}

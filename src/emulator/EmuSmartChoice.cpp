/*
 * Emulates each channel's smart-choice record through the stored-record machinery. Its defaults
 * come from the profile's "smartChoice" object. A write keeps the device's mask, is refused when
 * the chosen value is not offered, and reboots the device when the stored choice actually changes.
 * Both rows are wrapped in offeredByProfile under "smartChoice".
 */
#include "emulator/EmuSmartChoice.h"

#include "emulator/Emulator.h"
#include "sdk/ZRErrors.h"
#include "sdk/cgi/ZRCgiCodes.h"
#include "sdk/config/CZRSmartChoice.h"

#include <QJsonArray>

namespace Emu {

namespace {

QJsonObject choiceOffer(const Profile &p)
{
    return p.json.value(QLatin1String("smartChoice")).toObject();
}

IZRConfig *defaultSmartChoice(const Profile &p, int channel)
{
    const QJsonObject offer = choiceOffer(p);
    const QJsonArray channels = offer.value(QLatin1String("channels")).toArray();
    // A channel past the end of "channels" takes "default"; with two entries, channel 3 gets
    // "default". Missing keys give mask 0 and the Face choice.
    const QJsonObject o = channel < channels.size() ? channels.at(channel).toObject()
                                                    : offer.value(QLatin1String("default")).toObject();
    auto *cfg = new CZRSmartChoice;
    cfg->SetMask(o.value(QLatin1String("mask")).toInt(0));
    cfg->SetChoice(o.value(QLatin1String("choice")).toInt(CZRSmartChoice::Face));
    return cfg;
}

// What the channel offers is the device's to say.
void keepSmartChoiceOffer(CZRSmartChoice &next, const CZRSmartChoice &held)
{
    // Whatever mask the client sends is replaced by the held one, so a write cannot widen what the
    // channel offers.
    next.SetMask(held.GetMask());
}

int checkSmartChoice(const CommandContext &, const CZRSmartChoice &cfg)
{
    // The choice is judged against the record's own mask through IsOffered; a choice it does not
    // offer yields ZR_ERR_BAD_ARGUMENT.
    return cfg.IsOffered(cfg.GetChoice()) ? ZR_OK : ZR_ERR_BAD_ARGUMENT;
}

int heldChoice(Device &device, int channel)
{
    return static_cast<const CZRSmartChoice &>(device.object(ZR_CGI_GET_SMART_CHOICE, channel, defaultSmartChoice))
        .GetChoice();
}

// Another function runs only after a restart: the device stores the choice, answers, restarts.
int writeSmartChoice(CommandContext &ctx)
{
    // The choice is read before the write so that rewriting the same value succeeds without a
    // restart.
    const int before = heldChoice(ctx.device, ctx.index);
    const int rc = writeStored(ctx);
    // The reboot happens only after a successful store that changed the choice; a refused write
    // leaves the device running.
    if (rc == ZR_OK && heldChoice(ctx.device, ctx.index) != before)
        Emulator::instance().reboot(ctx.session.deviceKey);
    return rc;
}

void hostileSmartChoice(IZRConfig &out)
{
    auto &cfg = static_cast<CZRSmartChoice &>(out);
    // -1 sets every mask bit, and the choice is the largest int.
    cfg.SetMask(-1);
    cfg.SetChoice(0x7FFFFFFF);
}

} // namespace

QVector<CommandRow> smartChoiceRows()
{
    const auto choice = stored<CZRSmartChoice>(ZR_CGI_GET_SMART_CHOICE, ZR_CGI_SET_SMART_CHOICE)
                            .perChannel()
                            .right(SmartChoiceRight)
                            .defaults(defaultSmartChoice)
                            .keep(keepSmartChoiceOffer)
                            .validate(checkSmartChoice)
                            .hostile(hostileSmartChoice);
    CommandRow write = choice.writeRow();
    // Only the write handler is swapped; writeSmartChoice still stores through writeStored and
    // adds the restart.
    write.handler = writeSmartChoice;
    RowList list;
    list << offeredByProfile(choice.readRow(), "smartChoice") << offeredByProfile(write, "smartChoice");
    return list.rows();
}

} // namespace Emu

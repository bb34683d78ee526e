/*
 * Implements the device-info record. Reset returns every field to zero or empty and sets each
 * sub-module version to "0". The setters cut text to the device's fixed field sizes. Fields
 * renders the whole state as name/value text, which equality also compares.
 */
#include "sdk/config/CZRDeviceInfo.h"

void CZRDeviceInfo::Reset()
{
    m_deviceType = 0;
    m_uvr = false;
    m_localChannels = m_analogChannels = m_digitalChannels = 0;
    m_audioIn = m_audioOut = m_alarmIn = m_alarmOut = 0;
    m_firmware.clear();
    // Clearing the presence flag makes Fields report model and serial as empty until
    // SetModelSerial is called again.
    m_modelSerialPresent = false;
    m_model.clear();
    m_serial.clear();
    // Versions reset to "0", the same text GetVersion returns for an out-of-range index, so an
    // absent version and an unknown one read alike.
    for (QString &v : m_versions)
        v = QStringLiteral("0");
}

void CZRDeviceInfo::SetModelSerial(const QString &model, const QString &serial)
{
    m_modelSerialPresent = true;
    m_model = CZRString::Fixed(model, TextField);
    m_serial = CZRString::Fixed(serial, TextField);
}

QString CZRDeviceInfo::GetVersion(int which) const
{
    return which >= 0 && which < ZR_VERSION_COUNT ? m_versions[which] : QStringLiteral("0");
}

void CZRDeviceInfo::SetVersion(int which, const QString &text)
{
    if (which >= 0 && which < ZR_VERSION_COUNT)
        m_versions[which] = CZRString::Fixed(text, TextField);
}

bool CZRDeviceInfo::operator==(const CZRDeviceInfo &o) const
{
    // Records that Fields renders identically count as equal; for example, model text held while
    // the presence flag is false is ignored.
    return Fields() == o.Fields();
}

IZRConfig::FieldList CZRDeviceInfo::Fields() const
{
    const auto n = [](int v) { return QString::number(v); };
    return {{QStringLiteral("type"), n(m_deviceType)},
            {QStringLiteral("uvr"), n(m_uvr)},
            {QStringLiteral("local"), n(m_localChannels)},
            {QStringLiteral("analog"), n(m_analogChannels)},
            {QStringLiteral("digital"), n(m_digitalChannels)},
            {QStringLiteral("audio"), n(m_audioIn) + QLatin1Char('/') + n(m_audioOut)},
            {QStringLiteral("alarm"), n(m_alarmIn) + QLatin1Char('/') + n(m_alarmOut)},
            {QStringLiteral("firmware"), m_firmware},
            {QStringLiteral("model"), m_modelSerialPresent ? m_model : QString()},
            {QStringLiteral("serial"), m_modelSerialPresent ? m_serial : QString()},
            {QStringLiteral("faceRecognition"), m_versions[0]},
            {QStringLiteral("faceCapture"), m_versions[1]}};
}

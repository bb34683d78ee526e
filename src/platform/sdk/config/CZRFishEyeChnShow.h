#pragma once

#include "sdk/config/IZRConfig.h"

// Asks whether a fish-eye feature is shown for a channel (command 185): channel and function go
// in, the device fills the answer (1 shown, 0 not).
class CZRFishEyeChnShow final : public ZRConfigValue<CZRFishEyeChnShow, ZR_CFG_FISHEYE_CHNSHOW>
{
public:
    int GetChannel() const override { return m_channel; }
    void SetChannel(int channel) override { m_channel = channel; }
    int GetFunction() const { return m_function; }
    void SetFunction(int function) { m_function = function; }
    int GetAnswer() const { return m_answer; }
    void SetAnswer(int answer) { m_answer = answer; }

    const char *GetTypeName() const override { return "CZRFishEyeChnShow"; }
    FieldList Fields() const override
    {
        return {{QStringLiteral("channel"), QString::number(m_channel)},
                {QStringLiteral("function"), QString::number(m_function)},
                {QStringLiteral("answer"), QString::number(m_answer)}};
    }

private:
    int m_channel = 0, m_function = 0, m_answer = 0;
};

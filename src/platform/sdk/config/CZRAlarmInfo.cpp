/*
 * Compares two alarm entries member by member, including the general values, region, event
 * schedule, linkage and warning-light schedule, so a change to any stored setting makes them
 * differ.
 */
#include "sdk/config/CZRAlarmInfo.h"

bool CZRAlarmInfo::operator==(const CZRAlarmInfo &o) const
{
    return m_channel == o.m_channel && m_flags == o.m_flags && m_state == o.m_state && m_general == o.m_general
        && m_region == o.m_region && m_schedule == o.m_schedule && m_link == o.m_link && m_snapInterval == o.m_snapInterval && m_name == o.m_name
        && m_contactType == o.m_contactType && m_mode == o.m_mode && m_status == o.m_status
        && m_warningLightOn == o.m_warningLightOn && m_flicker == o.m_flicker
        && m_warningLightSchedule == o.m_warningLightSchedule;
}

#pragma once

#include "pages/smart/smartEventRulePage.h"

// The area kinds: each rule is a polygon on the live picture.

// Area intrusion: a target that stays in the area long enough and fills enough of it.
class smartEventAreaIntrusion final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventAreaIntrusion(QWidget *parent = nullptr);
};

// Region entrance.
class smartEventAreaIn final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventAreaIn(QWidget *parent = nullptr);
};

// Region exit.
class smartEventAreaOut final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventAreaOut(QWidget *parent = nullptr);
};

// Fast moving.
class smartEventAreaMove final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventAreaMove(QWidget *parent = nullptr);
};

// Unattended object: left in the area longer than the threshold.
class smartEventAreaLeft final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventAreaLeft(QWidget *parent = nullptr);
};

// Object missing: gone from the area longer than the threshold.
class smartEventAreaLose final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventAreaLose(QWidget *parent = nullptr);
};

// Loitering, by time and by the path, the wandering and the weight of a target's movements.
class smartEventWanderDetect final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventWanderDetect(QWidget *parent = nullptr);
};

// People gathering: people filling a share of the area.
class smartEventPersonGether final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventPersonGether(QWidget *parent = nullptr);
};

// Illegal parking: a vehicle standing in the area longer than the threshold.
class smartEventParkingDetect final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit smartEventParkingDetect(QWidget *parent = nullptr);
};

// The kinds of the whole picture: nothing drawn, one sensitivity.

// Defocus.
class SmartEventVirtualFocal final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit SmartEventVirtualFocal(QWidget *parent = nullptr);
};

// Scene change.
class SmartEventSceneChange final : public smartEventRulePage
{
    Q_OBJECT
public:
    explicit SmartEventSceneChange(QWidget *parent = nullptr);
};

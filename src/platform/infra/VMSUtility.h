#pragma once

#include <QString>

// Where the client keeps the images and style files of its current look.
class VMSUtility
{
public:
    // The folder, ending in '/', e.g. ":res/default/"; image paths are built on it.
    static QString GetStyleFolder();
    // The client may point the module at another look; an empty folder restores the default.
    static void SetStyleFolder(const QString &folder);
};

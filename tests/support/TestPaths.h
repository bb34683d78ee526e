#pragma once

#include <QString>

namespace TestPaths {

// Folder of the built binaries and libraries (the module, the demo).
QString binDir();
// The client folder with the INI files; tests that open the container run from it.
QString clientDir();
// Root of the source tree.
QString sourceDir();

} // namespace TestPaths

#pragma once

#include <QString>

// Where the running program's bundle and its resources folder are. The
// program lives in Glimmerpage.app/Contents/MacOS/; every resource file is in
// Glimmerpage.app/Contents/Resources/.
namespace Bundle {

inline constexpr const char* kBundleName = "Glimmerpage.app";

// The running executable file. Tests point it into a bundle of their own.
QString executableFile();
void setExecutableFileForTests(const QString& path);

// The framework's resources folder, the route of the pictures: the folder
// "Resources" beside the executable's folder; empty when there is none.
QString resourcesFolder();

// The route of the help texts: from the executable two folders up to
// "Contents", then its child "Resources"; empty when there is none.
QString textResourcesFolder();

} // namespace Bundle

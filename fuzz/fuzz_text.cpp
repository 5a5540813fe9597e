#include "fuzz/FuzzTargets.h"

#include "resources/Bundle.h"
#include "resources/TextResource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// A bundle of its own whose opening help text is each input in turn.
QString helpTextFile()
{
    static QTemporaryDir folder;
    static const QString bundle = [] {
        const QString path = folder.path() + QStringLiteral("/Glimmerpage.app");
        QDir().mkpath(path + QStringLiteral("/Contents/MacOS"));
        QDir().mkpath(path + QStringLiteral("/Contents/Resources"));
        return path;
    }();
    Bundle::setExecutableFileForTests(bundle + QStringLiteral("/Contents/MacOS/Glimmerpage"));
    return bundle + QStringLiteral("/Contents/Resources/ReadMeFirstMac0.txt");
}

} // namespace

bool fuzzHelpText(const uint8_t* data, size_t size)
{
    QFile file(helpTextFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        return true; // nothing to read: the machine's trouble, not the reader's
    file.close();
    const QString text = TextResource(QStringLiteral("ReadMeFirstMac0.txt")).text();
    // Whatever the bytes, nothing is lost and nothing grows: at most one
    // character for each byte, and no text only from an empty or too large file.
    const bool none = size == 0 || qint64(size) > TextResource::kFileLimit;
    return text.isEmpty() == none && text.size() <= qsizetype(size);
}

#ifdef GLIMMERPAGE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzHelpText(data, size))
        std::abort();
    return 0;
}
#endif

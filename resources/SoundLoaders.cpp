#include "app/mGlobals.h"
#include "platform/MessageQuit.h"
#include "resources/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

[[noreturn]] void fail(const QString& code)
{
    MsgBoxAndQuit(QStringLiteral("Program resources damaged. [%1]").arg(code));
}

// Follows the bundle's name from the folder that holds the running bundle, so a
// renamed or incomplete bundle is told apart step by step. `letter` is the
// loader's letter in the message codes.
void loadSound(std::unique_ptr<Sound>& global, const QString& fileName, QChar letter)
{
    // The sounds live as long as the application object, not a moment longer:
    // an effect destroyed after it would touch an audio system already gone.
    static const bool releasedWithTheApplication = (qAddPostRoutine(mGlobals::releaseSounds), true);
    Q_UNUSED(releasedWithTheApplication);
    global.reset();

    const QDir macOS = QFileInfo(Bundle::executableFile()).absoluteDir();
    const QString runningBundle = QFileInfo(QFileInfo(macOS.absolutePath()).absolutePath()).absolutePath();
    const QString holder = QFileInfo(runningBundle).absolutePath();

    const QFileInfo bundle(QDir(holder).filePath(QString::fromLatin1(Bundle::kBundleName)));
    if (!bundle.exists())
        fail(QStringLiteral("100") + letter);
    const QFileInfo contents(QDir(bundle.filePath()).filePath(QStringLiteral("Contents")));
    if (!contents.exists())
        fail(QStringLiteral("101") + letter);
    const QFileInfo resources(QDir(contents.filePath()).filePath(QStringLiteral("Resources")));
    if (!resources.exists())
        fail(QStringLiteral("102") + letter);
    // Only a folder has children.
    if (!resources.isDir())
        fail(QStringLiteral("103") + letter + QStringLiteral(".1"));
    const QFileInfo file(QDir(resources.filePath()).filePath(fileName));
    if (!file.exists())
        fail(QStringLiteral("103") + letter + QStringLiteral(".2"));

    global = Sound::open(file.filePath());
}

} // namespace

namespace mGlobals {

void mLoadChimeSound()
{
    loadSound(chime, QStringLiteral("aSound.wav"), QLatin1Char('B'));
}

void mLoadPageBackSound()
{
    loadSound(sndPageBack, QStringLiteral("bSound.wav"), QLatin1Char('D'));
}

void mLoadPageForwardSound()
{
    loadSound(sndPageForward, QStringLiteral("cSound.wav"), QLatin1Char('E'));
}

void mLoadStartProgSound()
{
    loadSound(sndStartProg, QStringLiteral("dSound.wav"), QLatin1Char('C'));
}

// The random sound shares the page-forward sound's message codes.
void mLoadRandomSound()
{
    loadSound(sndRandom, QStringLiteral("eSound.wav"), QLatin1Char('E'));
}

void releaseSounds()
{
    chime.reset();
    sndStartProg.reset();
    sndPageForward.reset();
    sndPageBack.reset();
    sndRandom.reset();
}

} // namespace mGlobals

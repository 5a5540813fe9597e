// Resource files that are not what they should be: FIFOs, sockets, folders,
// links to devices or to nothing, unreadable, empty, huge, cut short in every
// bitmap layout, or declaring impossible sizes. Each gives the program's
// designed outcome for a file that cannot be read, at once and without
// taking much memory: no picture, no sound (or the missing-file message), an
// empty help text.
#include "BitmapEncoder.h"
#include "PeakMemory.h"
#include "TestSupport.h"

#include "app/mGlobals.h"
#include "platform/RegularFile.h"
#include "platform/SoundWav.h"
#include "resources/PictureResource.h"
#include "resources/Resources.h"
#include "resources/TextResource.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QtEndian>
#include <QtTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(BitmapFormat)

namespace {

// The ceilings for loading one hostile file: one second of wall time and 32 MiB of memory growth.
constexpr qint64 kTimeBoundMs = 1000;
constexpr qint64 kMemoryBound = 32 * 1024 * 1024;

enum class Kind { Picture, Sound, Text };

// One resource the program reads: its file name in the bundle's resources folder, how its outcome
// is checked, and, for pictures, the accessor to call and the largest size it accepts.
struct Resource
{
    const char* name;
    Kind kind;
    QString file;
    // Set only for pictures. Sound and text entries leave it null and are checked through other
    // calls.
    QImage (*picture)() = nullptr;
    // The largest picture the accessor takes.
    QSize largest;
};

// A function-local static, so it is built once on first use and shared by data and test functions,
// which refer to its entries by index.
const QList<Resource>& resources()
{
    static const QList<Resource> all = {
        {"page", Kind::Picture, QStringLiteral("p1.bmp"), &p1, QSize(3200, 2400)},
        {"crayon", Kind::Picture, QStringLiteral("pCWred.bmp"), &pCWred, QSize(120, 120)},
        {"background", Kind::Picture, QStringLiteral("background-pattern8bit.bmp"), &backgroundpattern8bit, QSize(1790, 1370)},
        {"banner", Kind::Picture, QStringLiteral("banner.bmp"), &banner, QSize(1200, 460)},
        {"Tansy", Kind::Picture, QStringLiteral("Tansy.bmp"), &Tansy, QSize(264, 352)},
        {"tip icon", Kind::Picture, QStringLiteral("pMsgIcon.bmp"), &pMsgIcon, QSize(236, 214)},
        {"sound", Kind::Sound, QStringLiteral("aSound.wav")},
        {"help text", Kind::Text, QStringLiteral("ReadMeFirstMac0.txt")},
    };
    return all;
}

// Each shape a hostile resource can take. makeHostile builds the chosen one at the resource's own
// path.
enum class Form { Bytes, Sparse, Fifo, Socket, Folder, LinkToZero, LinkToMissing, LinkToFifo, LinkLoop, Unreadable, LinkToUnreadable };

// A picture with an outline and three colors, or black and white only.
QImage testPicture(bool blackAndWhite)
{
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 37, 2, Qt::black);
    painter.fillRect(3, 5, 12, 9, blackAndWhite ? Qt::black : Qt::red);
    painter.fillRect(20, 8, 9, 13, blackAndWhite ? Qt::black : Qt::blue);
    painter.fillRect(30, 3, 1, 19, Qt::black);
    return picture;
}

QImage testPictureFor(const BitmapFormat& format)
{
    // One-bit layouts get the black-and-white picture, so the round trip through two colors can
    // still be compared exactly.
    return testPicture(format.bits == 1);
}

// A 40-byte bitmap header declaring any size, with its color table and
// `pixelBytes` of pixels.
QByteArray declaredBitmap(qint32 width, qint32 height, quint16 bits, qint64 pixelBytes = 1000)
{
    // The color table has 2^bits entries of 4 bytes for up to 8 bits: bits 1 gives 8 bytes and
    // bits 8 gives 1024. Deeper formats have none.
    const int table = bits <= 8 ? 4 << bits : 0;
    QByteArray file(54 + table, '\0');
    char* b = file.data();
    b[0] = 'B';
    b[1] = 'M';
    // The pixel offset is 14 file-header bytes plus 40 info-header bytes plus the table. Offset 14
    // holds the info header's own size.
    qToLittleEndian<quint32>(quint32(54 + table), b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(bits, b + 28);
    // The pixels are filler. By default there are only 1000 bytes, far fewer than most declared
    // sizes would need.
    return file + QByteArray(pixelBytes, '\x55');
}

qint64 monoBytes(int width, int height)
{
    // A 1-bit row is padded to whole 4-byte words. Width 33 gives (33 + 31) / 32 * 4 = 8 bytes a
    // row, multiplied by height in qint64.
    return qint64((width + 31) / 32 * 4) * height;
}

// The 12-byte OS/2 header with its 16-bit sizes.
QByteArray declaredCoreBitmap(qint16 width, qint16 height)
{
    // 14 file-header bytes plus the 12-byte core header. Its sizes are signed 16-bit, so 32767 is
    // the largest it can declare.
    QByteArray file(26, '\0');
    char* b = file.data();
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(26, b + 10);
    qToLittleEndian<quint32>(12, b + 14);
    qToLittleEndian<qint16>(width, b + 18);
    qToLittleEndian<qint16>(height, b + 20);
    qToLittleEndian<quint16>(1, b + 22);
    qToLittleEndian<quint16>(24, b + 24);
    return file + QByteArray(1000, '\x55');
}

// A WAV header announcing `dataBytes` of 16-bit stereo samples.
QByteArray wavHeader(quint32 dataBytes)
{
    QByteArray file(44, '\0');
    char* b = file.data();
    memcpy(b, "RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the data.
    qToLittleEndian<quint32>(36 + dataBytes, b + 4);
    memcpy(b + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, b + 16);
    qToLittleEndian<quint16>(1, b + 20);
    qToLittleEndian<quint16>(2, b + 22);
    qToLittleEndian<quint32>(44100, b + 24);
    // Byte rate is 44100 frames times 4 bytes a frame (two 16-bit channels), which agrees with the
    // block align written next.
    qToLittleEndian<quint32>(44100 * 4, b + 28);
    qToLittleEndian<quint16>(4, b + 32);
    qToLittleEndian<quint16>(16, b + 34);
    memcpy(b + 36, "data", 4);
    qToLittleEndian<quint32>(dataBytes, b + 40);
    return file;
}

// Valid content at the start of a file of the resource's kind.
QByteArray validStart(const Resource& resource)
{
    switch (resource.kind) {
    case Kind::Picture:
        // A valid bitmap of the three-color picture. A refusal then comes from how the file is
        // stored or how large it is, not from its start.
        return BitmapEncoder::encode(testPicture(false), {QString(), 40, 24});
    case Kind::Sound:
        // Announces 700 million data bytes that are not there, so the header alone describes a
        // sound far larger than the file.
        return wavHeader(700 * 1000 * 1000);
    case Kind::Text:
        return "Welcome to the coloring book.\n";
    }
    return {};
}

// The largest file each reader accepts. The "one byte over the limit" rows grow the file to this
// plus one.
qint64 limitOf(const Resource& resource)
{
    switch (resource.kind) {
    case Kind::Picture:
        return PictureResource::fileLimit(resource.largest);
    case Kind::Sound:
        return kSoundFileLimit;
    case Kind::Text:
        return TextResource::kFileLimit;
    }
    return 0;
}

bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The path must fit in sun_path with room for its terminating zero, hence >=. A path too long
    // makes the row fail at setup.
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 1) == 0;
    // The socket file stays after the descriptor is closed; nobody answers.
    ::close(fd);
    return bound;
}

// Returns whether the hostile file was built, so a setup failure shows as a failed QVERIFY rather
// than a pass for the wrong reason.
bool makeHostile(const TempBundle& bundle, const QString& file, Form form, const QByteArray& bytes, qint64 size)
{
    const QString path = bundle.resources() + QLatin1Char('/') + file;
    const QByteArray native = QFile::encodeName(path);
    switch (form) {
    case Form::Bytes:
        bundle.write(file, bytes);
        // Confirms every byte was written. For the empty row this means the file exists with size
        // 0.
        return QFileInfo(path).size() == bytes.size();
    case Form::Sparse: {
        bundle.write(file, bytes);
        QFile sparse(path);
        // Growing past the end leaves a hole on file systems that support one, so the 4 GB row
        // needs little disk space.
        return sparse.resize(size);
    }
    case Form::Fifo:
        return ::mkfifo(native.constData(), 0644) == 0;
    case Form::Socket:
        return makeSocket(path);
    case Form::Folder:
        return QDir().mkdir(path);
    case Form::LinkToZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Form::LinkToMissing:
        // Points at a name never created, so the link dangles.
        return QFile::link(bundle.resources() + QStringLiteral("/nothing-here"), path);
    case Form::LinkToFifo: {
        const QByteArray fifo = QFile::encodeName(bundle.resources() + QStringLiteral("/a-fifo"));
        // The FIFO gets a name of its own, so the resource path itself is the link. Both steps
        // must succeed.
        return ::mkfifo(fifo.constData(), 0644) == 0 && QFile::link(QFile::decodeName(fifo), path);
    }
    case Form::LinkLoop:
        // A link to its own path, so resolving it loops.
        return QFile::link(path, path);
    case Form::Unreadable:
        bundle.write(file, bytes);
        // Mode 0 removes every permission. Root ignores permissions, which is why the test skips
        // this form for root.
        return ::chmod(native.constData(), 0) == 0;
    case Form::LinkToUnreadable:
        // A regular file whose reading fails even for root.
        return QFile::link(QStringLiteral("/proc/self/mem"), path);
    }
    return false;
}

} // namespace

class HostileResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Makes the program's quit path throw QuitCalled, which the sound case catches to read the
        // message instead of the process ending.
        throwOnQuit();
    }

    void hostileFileGivesTheDesignedOutcome_data()
    {
        QTest::addColumn<int>("resource");
        QTest::addColumn<int>("form");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");

        for (int r = 0; r < resources().size(); ++r) {
            const Resource& resource = resources()[r];
            // Adds one row holding the resource index, the form as an int, and optional bytes and
            // size, named like "page: FIFO".
            const auto row = [&](const QString& what, Form form, const QByteArray& bytes = {}, qint64 size = 0) {
                QTest::addRow("%s: %s", resource.name, qPrintable(what)) << r << int(form) << bytes << size;
            };
            const QByteArray valid = validStart(resource);
            row(QStringLiteral("FIFO"), Form::Fifo);
            row(QStringLiteral("socket"), Form::Socket);
            row(QStringLiteral("folder"), Form::Folder);
            row(QStringLiteral("link to /dev/zero"), Form::LinkToZero);
            row(QStringLiteral("link to a missing file"), Form::LinkToMissing);
            row(QStringLiteral("link to a FIFO"), Form::LinkToFifo);
            row(QStringLiteral("link to itself"), Form::LinkLoop);
            row(QStringLiteral("unreadable"), Form::Unreadable, valid);
            row(QStringLiteral("link to /proc/self/mem"), Form::LinkToUnreadable);
            row(QStringLiteral("empty"), Form::Bytes, QByteArray());
            // Valid content padded by a hole to one byte past the reader's limit, so size is the
            // only thing wrong with it.
            row(QStringLiteral("one byte over the limit"), Form::Sparse, valid, limitOf(resource) + 1);
            row(QStringLiteral("4 GB"), Form::Sparse, valid, qint64(4) << 30);
            if (resource.kind == Kind::Sound) {
                row(QStringLiteral("cut short"), Form::Bytes, wavHeader(20000) + QByteArray(10000, '\0'));
                // 36 + 0xffffffff wraps in quint32 to 35, so the RIFF size and the chunk size
                // disagree as well.
                row(QStringLiteral("chunk of 4 GB"), Form::Bytes, wavHeader(0xffffffffu) + QByteArray(10000, '\0'));
            }
            if (resource.kind != Kind::Picture)
                continue;

            // Whole files, refused for their size alone.
            const QSize largest = resource.largest;
            // Declares exactly one pixel beyond the largest accepted size, with every pixel byte
            // present, so only the size check can refuse it.
            row(QStringLiteral("one column wider than the largest"), Form::Bytes,
                declaredBitmap(largest.width() + 1, largest.height(), 1, monoBytes(largest.width() + 1, largest.height())));
            row(QStringLiteral("one row higher than the largest"), Form::Bytes,
                declaredBitmap(largest.width(), -(largest.height() + 1), 1, monoBytes(largest.width(), largest.height() + 1)));
            // These rows declare extremes of the signed 32-bit fields with only 1000 pixel bytes.
            // INT_MIN's negation does not fit in a qint32.
            row(QStringLiteral("2^31-1 by 2^31-1 at 32 bits"), Form::Bytes, declaredBitmap(INT_MAX, INT_MAX, 32));
            row(QStringLiteral("2^31-1 by 1"), Form::Bytes, declaredBitmap(INT_MAX, 1, 24));
            row(QStringLiteral("1 by -2^31"), Form::Bytes, declaredBitmap(1, INT_MIN, 24));
            row(QStringLiteral("1 by -(2^31-1)"), Form::Bytes, declaredBitmap(1, -INT_MAX, 8));
            row(QStringLiteral("-2^31 by 1"), Form::Bytes, declaredBitmap(INT_MIN, 1, 8));
            // At 1 bit this needs 2048 bytes a row, about 33.5 million bytes in all, which is more
            // than any accessor's largest size.
            row(QStringLiteral("16384 by 16385"), Form::Bytes, declaredBitmap(16384, 16385, 1));
            row(QStringLiteral("32767 by 32767, 12-byte header"), Form::Bytes, declaredCoreBitmap(32767, 32767));
            for (const BitmapFormat& format : BitmapEncoder::allFormats()) {
                const QImage picture = testPictureFor(format);
                const QByteArray whole = BitmapEncoder::encode(picture, format);
                // The offset where pixel data begins. The three cuts land mid-pixels, one byte
                // before the end, and one byte before the pixels.
                const int pixelsAt = BitmapEncoder::pixelsAt(whole);
                row(format.name + QStringLiteral(", cut in the pixels"), Form::Bytes,
                    whole.left(pixelsAt + (whole.size() - pixelsAt) / 2));
                row(format.name + QStringLiteral(", cut one byte short"), Form::Bytes, whole.chopped(1));
                row(format.name + QStringLiteral(", cut in the color table or header"), Form::Bytes, whole.left(pixelsAt - 1));
                if (format.packing == BitmapFormat::RunLength) {
                    row(format.name + QStringLiteral(", ends at once"), Form::Bytes,
                        whole.left(pixelsAt) + QByteArray("\0\1", 2));
                    row(format.name + QStringLiteral(", ends after half the rows"), Form::Bytes,
                        BitmapEncoder::encode(picture, format, picture.height() / 2));
                    row(format.name + QStringLiteral(", ends one row early"), Form::Bytes,
                        BitmapEncoder::encode(picture, format, picture.height() - 1));
                }
            }
        }
    }

    void hostileFileGivesTheDesignedOutcome()
    {
        QFETCH(int, resource);
        QFETCH(int, form);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        const Resource& r = resources()[resource];
        // Root can read a mode-0 file, so this form cannot be built for root. The /proc/self/mem
        // link still covers an unreadable file there.
        if (Form(form) == Form::Unreadable && ::geteuid() == 0)
            QSKIP("Every file is readable to root");

        TempBundle bundle;
        bundle.use();
        QVERIFY(makeHostile(bundle, r.file, Form(form), bytes, size));
        // A dangling link and a link loop both count as no file at all. Every other form is there
        // but cannot be used.
        const bool missing = Form(form) == Form::LinkToMissing || Form(form) == Form::LinkLoop;

        // Measuring starts after the hostile file is built, so only the load itself is counted.
        const PeakMemory memory;
        QElapsedTimer clock;
        clock.start();
        switch (r.kind) {
        case Kind::Picture:
            // Each picture accessor must give a null image.
            QVERIFY(r.picture().isNull());
            break;
        case Kind::Sound: {
            QString message;
            try {
                mGlobals::mLoadChimeSound();
            } catch (const QuitCalled& quit) {
                message = quit.text;
            }
            // A file that is not there stops the program; one that is there
            // but cannot be played leaves the sound out.
            QCOMPARE(message, missing ? QStringLiteral("Program resources damaged. [103B.2]") : QString());
            // No chime may stay loaded in either case.
            QVERIFY(!mGlobals::chime);
            break;
        }
        case Kind::Text:
            // The help text must come out empty.
            QCOMPARE(TextResource(r.file).text(), QString());
            break;
        }
        // Bounds far above the refusal and far below harm: a hang or a file
        // read whole would cross them.
        QVERIFY2(clock.elapsed() < kTimeBoundMs, qPrintable(QStringLiteral("took %1 ms").arg(clock.elapsed())));
        // Memory growth is checked only where PeakMemory can measure it.
        if (memory.valid())
            QVERIFY2(memory.risenBytes() < kMemoryBound, qPrintable(QStringLiteral("memory rose %1 bytes").arg(memory.risenBytes())));
    }

    void everyLayoutIsReadWhole_data()
    {
        QTest::addColumn<BitmapFormat>("format");
        for (const BitmapFormat& format : BitmapEncoder::allFormats())
            QTest::newRow(qPrintable(format.name)) << format;
    }

    void everyLayoutIsReadWhole()
    {
        QFETCH(BitmapFormat, format);
        const QImage picture = testPictureFor(format);
        // The limit is the page size, well above the 37 by 23 picture, so any difference comes
        // from decoding.
        const QImage read = PictureResource::decode(BitmapEncoder::encode(picture, format), QSize(3200, 2400));
        QCOMPARE(read.size(), picture.size());
        // 16 bits hold five bits a channel: full red reads back as 248.
        const int tolerance = format.bits == 16 ? 8 : 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb want = picture.pixel(x, y);
                const QRgb got = read.pixel(x, y);
                QVERIFY2(qAbs(qRed(want) - qRed(got)) <= tolerance && qAbs(qGreen(want) - qGreen(got)) <= tolerance
                             && qAbs(qBlue(want) - qBlue(got)) <= tolerance,
                         qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4").arg(x).arg(y).arg(got, 8, 16).arg(want, 8, 16)));
            }
        }
    }

    // Qt 6.4 takes a 52- or 56-byte header for the 12-byte one; a file
    // written with the real header of that size is refused, not misread.
    void realHeaderOfFiftyTwoBytesGivesNoPicture()
    {
        QByteArray file = BitmapEncoder::encode(testPicture(false), {QString(), 40, 24});
        QByteArray header(12, '\0');
        // Offset 54 follows the 14 + 40 header bytes, so 12 zero bytes lengthen the header to 52.
        // The pixel offset then becomes 54 + 12 = 66.
        file.insert(54, header);
        qToLittleEndian<quint32>(52, file.data() + 14);
        qToLittleEndian<quint32>(66, file.data() + 10);
        QVERIFY(PictureResource::decode(file, QSize(3200, 2400)).isNull());
    }

    void regularFileLimitIncludesItself()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("f")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'x'));
        file.close();
        // The limit is inclusive: a 1000-byte file is read with limit 1000 and refused with 999.
        QCOMPARE(RegularFile::read(file.fileName(), 1000).value_or(QByteArray()).size(), 1000);
        QVERIFY(!RegularFile::read(file.fileName(), 999));
    }

    // Every accessor takes a whole picture of its largest size. A picture
    // once taken stays, so this runs in a process of its own.
    void largestPictureOfEachKindIsTaken()
    {
        TempBundle bundle;
        bundle.use();
        for (const Resource& resource : resources()) {
            if (resource.kind != Kind::Picture)
                continue;
            const QSize largest = resource.largest;
            // A 1-bit picture of exactly the largest accepted size, with every pixel byte present.
            bundle.write(resource.file, declaredBitmap(largest.width(), largest.height(), 1,
                                                       monoBytes(largest.width(), largest.height())));
            // Together with the hostile rows one pixel larger, this pins each accessor's limit to
            // exactly this size.
            QCOMPARE(resource.picture().size(), largest);
        }
    }

    void helpTextAtItsLimitIsRead()
    {
        TempBundle bundle;
        bundle.use();
        // A file of exactly kFileLimit ASCII bytes gives one character a byte, so the text size
        // must equal the limit.
        bundle.write(QStringLiteral("ReadMeFirstMac2.txt"), QByteArray(TextResource::kFileLimit, 'a'));
        QCOMPARE(TextResource(QStringLiteral("ReadMeFirstMac2.txt")).text().size(), TextResource::kFileLimit);
    }
};

QTEST_MAIN(HostileResourcesTest)
#include "tst_hostileresources.moc"

// The bundle holds every picture the windows show, at the size their places
// expect, the icon in every size, and help texts ready for the help window.
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

namespace {

const QString kResources = QStringLiteral(GLIMMERPAGE_RESOURCES_DIR);
const QString kIcons = QStringLiteral(GLIMMERPAGE_ICONS_DIR);

struct Crayon {
    const char* name;
    QRgb color;
};

// The colour each crayon's wells must show; the name also forms the well's file name.
const Crayon kCrayons[] = {
    {"red", qRgb(255, 0, 0)},        {"orange", qRgb(255, 165, 0)},  {"yellow", qRgb(255, 255, 0)},
    {"green", qRgb(0, 255, 0)},      {"blue", qRgb(0, 0, 255)},      {"indigo", qRgb(138, 43, 226)},
    {"violet", qRgb(238, 130, 238)}, {"white", qRgb(255, 255, 255)}, {"brown", qRgb(139, 69, 19)},
    {"gray", qRgb(190, 190, 190)},   {"black", qRgb(10, 10, 10)},
};

// Converting to RGB32 lets indexed and 24-bit BMPs be read the same way. Only exact RGB matches
// count, alpha ignored, so a shaded pixel one level off is not counted.
int pixelsOf(const QImage& image, QRgb color)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += (line[x] & 0xFFFFFF) == (color & 0xFFFFFF);
    }
    return count;
}

// For example, "red" gives pCWred.bmp when plain and pCWred2.bmp when chosen.
QString wellFile(const QString& crayon, bool chosen)
{
    return QStringLiteral("pCW") + crayon + (chosen ? QStringLiteral("2.bmp") : QStringLiteral(".bmp"));
}

// A file that cannot be opened comes back as an empty array, which callers' checks treat as
// missing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// QTest runs each private slot as a test; each _data slot supplies the rows for the slot of the
// same name.
class BundlePictures : public QObject {
    Q_OBJECT

private slots:
    void pictureSizes_data();
    void pictureSizes();
    void backgroundIsIndexedEightBit();
    void crayonsShowTheirColor_data();
    void crayonsShowTheirColor();
    void helpTexts_data();
    void helpTexts();
};

// 34 rows in all: 22 crayon wells, four single pictures, seven PNG icon sizes and the scalable
// SVG.
void BundlePictures::pictureSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    for (const Crayon& c : kCrayons) {
        for (bool chosen : {false, true}) {
            const QString file = wellFile(QString::fromLatin1(c.name), chosen);
            QTest::newRow(qPrintable(file)) << kResources + u'/' + file << QSize(60, 60);
        }
    }
    QTest::newRow("background") << kResources + QStringLiteral("/background-pattern8bit.bmp") << QSize(895, 685);
    QTest::newRow("tip icon") << kResources + QStringLiteral("/pMsgIcon.bmp") << QSize(118, 107);
    QTest::newRow("Tansy") << kResources + QStringLiteral("/Tansy.bmp") << QSize(132, 176);
    QTest::newRow("banner") << kResources + QStringLiteral("/banner.bmp") << QSize(600, 230);
    for (int px : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(px)))
            << kIcons + QStringLiteral("/%1x%1/apps/org.example.Glimmerpage.png").arg(px) << QSize(px, px);
    }
    // The SVG is read through QImage at its own default size, so it must declare 256 by 256. An
    // SVG image-format plugin must be available, or the row fails as unreadable.
    QTest::newRow("icon scalable") << kIcons + QStringLiteral("/scalable/apps/org.example.Glimmerpage.svg") << QSize(256, 256);
}

void BundlePictures::pictureSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // QImage stays null both for a missing file and for a format it cannot read, so one check
    // covers both.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(" is missing or unreadable")));
    QCOMPARE(image.size(), size);
}

void BundlePictures::backgroundIsIndexedEightBit()
{
    const QString path = kResources + QStringLiteral("/background-pattern8bit.bmp");
    const QByteArray bmp = readAll(path);
    // More than 30 bytes guarantees that bytes 28 and 29 exist. These hold the little-endian
    // bits-per-pixel field of the BMP info header, which follows the 14-byte file header.
    QVERIFY(bmp.size() > 30);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    const int bitsPerPixel = uchar(bmp[28]) | uchar(bmp[29]) << 8;
    QCOMPARE(bitsPerPixel, 8);
    // Checks too that Qt reads the file as indexed rather than expanding it.
    QCOMPARE(QImage(path).format(), QImage::Format_Indexed8);
}

void BundlePictures::crayonsShowTheirColor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("color");
    for (const Crayon& c : kCrayons)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.color;
}

// A crayon drawn in the wrong color, or a chosen picture no different from the plain one.
void BundlePictures::crayonsShowTheirColor()
{
    QFETCH(QString, name);
    QFETCH(QRgb, color);
    const QImage plain(kResources + u'/' + wellFile(name, false));
    const QImage chosen(kResources + u'/' + wellFile(name, true));
    QVERIFY(!plain.isNull() && !chosen.isNull());
    // A 60 by 60 well has 3600 pixels; at least 100 of them must be exactly the crayon's colour.
    QVERIFY2(pixelsOf(plain, color) >= 100, "the plain crayon hardly shows its color");
    QVERIFY2(pixelsOf(chosen, color) >= 100, "the chosen crayon hardly shows its color");
    // Both images are converted to one format first, so that a difference in storage alone does
    // not count as a different picture.
    QVERIFY(plain.convertToFormat(QImage::Format_RGB32) != chosen.convertToFormat(QImage::Format_RGB32));
}

void BundlePictures::helpTexts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("namesWebPage");
    QTest::newRow("opening") << "ReadMeFirstMac0.txt" << false;
    QTest::newRow("general information") << "ReadMeFirstMac1.txt" << false;
    QTest::newRow("system requirements") << "ReadMeFirstMac2.txt" << false;
    QTest::newRow("what's new") << "ReadMeFirstMac3.txt" << false;
    QTest::newRow("questions") << "ReadMeFirstMac4.txt" << false;
    // Rows marked true must also contain the configured web address.
    QTest::newRow("support") << "ReadMeFirstMac6.txt" << true;
    QTest::newRow("use and distribution") << "ReadMeFirstMac7.txt" << false;
    QTest::newRow("other titles") << "ReadMeFirstMac8.txt" << true;
}

void BundlePictures::helpTexts()
{
    QFETCH(QString, file);
    QFETCH(bool, namesWebPage);
    const QByteArray bytes = readAll(kResources + u'/' + file);
    // Trimming makes a file holding only whitespace fail as well.
    QVERIFY2(!bytes.trimmed().isEmpty(), "empty or missing");

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // hasError reports whether any byte sequence seen by decode was invalid UTF-8.
    QVERIFY2(!utf8.hasError(), "not valid UTF-8");

    // The literal placeholder still present means the address was never filled in.
    QVERIFY2(!text.contains(QLatin1String("@GLIMMERPAGE_WEB_ADDRESS@")), "web address left unfilled");
    if (namesWebPage)
        QVERIFY(text.contains(QLatin1String(GLIMMERPAGE_WEB_ADDRESS)));

    // The help window flows each paragraph (a line of the file) to the width
    // of its text pane, 493 pixels in 12-point Arial less the scroll bar and
    // margins: only a word wider than that would be cut. The address is a
    // build setting of any length, so it is left out.
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    const QFontMetrics metrics(arial);
    // 463 pixels of usable width.
    const int room = 493 - 30;
    // Splitting on runs of whitespace and skipping empty parts means leading spaces and blank
    // lines produce no empty words.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // Any word holding the address is skipped, including one with punctuation attached.
        if (word.contains(QLatin1String(GLIMMERPAGE_WEB_ADDRESS)))
            continue;
        QVERIFY2(metrics.horizontalAdvance(word) <= room, qPrintable(QStringLiteral("too wide: ") + word));
    }
}

QTEST_MAIN(BundlePictures)
#include "tst_bundle_pictures.moc"

// The picture and text accessors: caching, retrying, and bad files.
#include "TestSupport.h"

#include "resources/PictureResource.h"
#include "resources/Resources.h"
#include "resources/TextResource.h"

#include <QtTest>

namespace {

// Builds only the 54 header bytes of a BMP, a 14-byte file header and a 40-byte info header, so a
// test can claim any size and bit depth without supplying pixels.
QByteArray bmpHeader(qint32 width, qint32 height, quint16 bits)
{
    QByteArray bytes(54, '\0');
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // BMP fields are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    // The file-size and pixel-offset fields both say 54, so the pixels would start right after the
    // header.
    out << quint32(54) << quint32(0) << quint32(54);
    out << quint32(40) << width << height << quint16(1) << bits << quint32(0) << quint32(0) << qint32(2835)
        << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsKeptAndLookedForUntilFound()
    {
        TempBundle bundle;
        bundle.use();
        PictureResource resource(QStringLiteral("p7.bmp"), QSize(3200, 2400));
        QVERIFY(resource.picture().isNull());
        // The second read is still null, and the third read below finds the file, so an absent
        // picture is looked for again on each call.
        QVERIFY(resource.picture().isNull());

        bundle.copyFromBuild(QStringLiteral("pCWred.bmp"));
        QVERIFY(QFile::rename(bundle.resources() + "/pCWred.bmp", bundle.resources() + "/p7.bmp"));
        const QImage first = resource.picture();
        QVERIFY(!first.isNull());
        // An equal cacheKey shows the same image data is returned, not a fresh read.
        QCOMPARE(resource.picture().cacheKey(), first.cacheKey());

        // Once read, the picture stays even when its file goes away.
        QVERIFY(QFile::remove(bundle.resources() + "/p7.bmp"));
        QCOMPARE(resource.picture().cacheKey(), first.cacheKey());
    }

    void textIsReadOnceAndNeverLookedForAgain()
    {
        TempBundle bundle;
        bundle.use();
        TextResource missing(QStringLiteral("ReadMeFirstMac3.txt"));
        QCOMPARE(missing.text(), QString());
        bundle.write(QStringLiteral("ReadMeFirstMac3.txt"), "What is new");
        // Unlike a picture, a text missing at its first read stays empty after the file appears.
        QCOMPARE(missing.text(), QString());

        TextResource present(QStringLiteral("ReadMeFirstMac3.txt"));
        QCOMPARE(present.text(), QString("What is new"));
        bundle.write(QStringLiteral("ReadMeFirstMac3.txt"), "Something else");
        // The text from the first read is kept even after the file changes.
        QCOMPARE(present.text(), QString("What is new"));
    }

    void textWithBytesThatAreNotUtf8IsReadAnyway()
    {
        TempBundle bundle;
        bundle.use();
        // The bytes between the two words are not valid UTF-8; only the readable ends are checked.
        bundle.write(QStringLiteral("ReadMeFirstMac1.txt"), QByteArray("Crayons \xff\xfe and \xc3 colors\n"));
        TextResource text(QStringLiteral("ReadMeFirstMac1.txt"));
        QVERIFY(text.text().startsWith("Crayons "));
        QVERIFY(text.text().endsWith(" colors\n"));
    }

    void brokenPictureGivesNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile page(builtResource(QStringLiteral("p1.bmp")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray whole = page.readAll();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray(5000, 'x');
        QTest::newRow("header only") << whole.left(62);
        QTest::newRow("cut off halfway") << whole.left(whole.size() / 2);
        // 200000 by 200000 at 4 bytes a pixel would be 160 GB.
        QTest::newRow("enormous dimensions") << bmpHeader(200000, 200000, 32) + QByteArray(1000, '\0');
        QTest::newRow("negative width") << bmpHeader(-5, 10, 24) + QByteArray(1000, '\0');
    }

    void brokenPictureGivesNoPicture()
    {
        QFETCH(QByteArray, bytes);
        TempBundle bundle;
        bundle.use();
        bundle.write(QStringLiteral("p2.bmp"), bytes);
        PictureResource resource(QStringLiteral("p2.bmp"), QSize(3200, 2400));
        QVERIFY(resource.picture().isNull());
    }

    void namedAccessorsReachTheBundle()
    {
        useBuiltBundle();
        QCOMPARE(p1().size(), QSize(3200, 2400));
        // Equal cacheKeys show p1 hands back the same image on each call.
        QCOMPARE(p1().cacheKey(), p1().cacheKey());
        QCOMPARE(pCWindigo2().size(), QSize(60, 60));
        QVERIFY(!backgroundpattern8bit().isNull());
        QVERIFY(!ReadMeFirstMac0().isEmpty());
        QVERIFY(!ReadMeFirstMac8().isEmpty());
    }
};

QTEST_MAIN(ResourcesTest)
#include "tst_resources.moc"

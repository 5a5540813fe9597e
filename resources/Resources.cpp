#include "Resources.h"

#include "resources/PictureResource.h"
#include "resources/TextResource.h"

namespace {
// A page is drawn into the 3200 by 2400 page picture: no page art is larger.
constexpr QSize kPageSize(3200, 2400);

// The other pictures are made at their design size; a file may hold one up
// to twice as wide and high, nothing larger.
constexpr QSize upToTwice(int width, int height)
{
    return QSize(2 * width, 2 * height);
}
constexpr QSize kCrayonLimit = upToTwice(60, 60);
} // namespace

#define GLIMMERPAGE_PICTURE(name, file, largest) \
    QImage name() \
    { \
        static PictureResource resource(QStringLiteral(file), largest); \
        return resource.picture(); \
    }

#define GLIMMERPAGE_TEXT(name) \
    QString name() \
    { \
        static TextResource resource(QStringLiteral(#name ".txt")); \
        return resource.text(); \
    }

#define GLIMMERPAGE_DEFINE_PAGE(n) GLIMMERPAGE_PICTURE(p##n, "p" #n ".bmp", kPageSize)
GLIMMERPAGE_PAGE_NUMBERS(GLIMMERPAGE_DEFINE_PAGE)

#define GLIMMERPAGE_DEFINE_CRAYON(color) \
    GLIMMERPAGE_PICTURE(pCW##color, "pCW" #color ".bmp", kCrayonLimit) \
    GLIMMERPAGE_PICTURE(pCW##color##2, "pCW" #color "2.bmp", kCrayonLimit)
GLIMMERPAGE_CRAYON_COLORS(GLIMMERPAGE_DEFINE_CRAYON)

GLIMMERPAGE_PICTURE(backgroundpattern8bit, "background-pattern8bit.bmp", upToTwice(895, 685))
GLIMMERPAGE_PICTURE(banner, "banner.bmp", upToTwice(600, 230))
GLIMMERPAGE_PICTURE(Tansy, "Tansy.bmp", upToTwice(132, 176))
GLIMMERPAGE_PICTURE(pMsgIcon, "pMsgIcon.bmp", upToTwice(118, 107))

GLIMMERPAGE_TEXT(ReadMeFirstMac0)
GLIMMERPAGE_TEXT(ReadMeFirstMac1)
GLIMMERPAGE_TEXT(ReadMeFirstMac2)
GLIMMERPAGE_TEXT(ReadMeFirstMac3)
GLIMMERPAGE_TEXT(ReadMeFirstMac4)
GLIMMERPAGE_TEXT(ReadMeFirstMac6)
GLIMMERPAGE_TEXT(ReadMeFirstMac7)
GLIMMERPAGE_TEXT(ReadMeFirstMac8)

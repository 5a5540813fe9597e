#include "Resources.h"

#include "resources/PictureResource.h"
#include "resources/TextResource.h"

#define GLIMMERPAGE_PICTURE(name, file) \
    QImage name() \
    { \
        static PictureResource resource(QStringLiteral(file)); \
        return resource.picture(); \
    }

#define GLIMMERPAGE_TEXT(name) \
    QString name() \
    { \
        static TextResource resource(QStringLiteral(#name ".txt")); \
        return resource.text(); \
    }

#define GLIMMERPAGE_DEFINE_PAGE(n) GLIMMERPAGE_PICTURE(p##n, "p" #n ".bmp")
GLIMMERPAGE_PAGE_NUMBERS(GLIMMERPAGE_DEFINE_PAGE)

#define GLIMMERPAGE_DEFINE_CRAYON(color) \
    GLIMMERPAGE_PICTURE(pCW##color, "pCW" #color ".bmp") \
    GLIMMERPAGE_PICTURE(pCW##color##2, "pCW" #color "2.bmp")
GLIMMERPAGE_CRAYON_COLORS(GLIMMERPAGE_DEFINE_CRAYON)

GLIMMERPAGE_PICTURE(backgroundpattern8bit, "background-pattern8bit.bmp")
GLIMMERPAGE_PICTURE(banner, "banner.bmp")
GLIMMERPAGE_PICTURE(Tansy, "Tansy.bmp")
GLIMMERPAGE_PICTURE(pMsgIcon, "pMsgIcon.bmp")

GLIMMERPAGE_TEXT(ReadMeFirstMac0)
GLIMMERPAGE_TEXT(ReadMeFirstMac1)
GLIMMERPAGE_TEXT(ReadMeFirstMac2)
GLIMMERPAGE_TEXT(ReadMeFirstMac3)
GLIMMERPAGE_TEXT(ReadMeFirstMac4)
GLIMMERPAGE_TEXT(ReadMeFirstMac6)
GLIMMERPAGE_TEXT(ReadMeFirstMac7)
GLIMMERPAGE_TEXT(ReadMeFirstMac8)

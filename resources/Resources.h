#pragma once

#include <QImage>
#include <QString>

// The picture and text accessors, one per resource file, named after the file
// without its extension and hyphen.

#define GLIMMERPAGE_PAGE_NUMBERS(X) \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) \
    X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) \
    X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) \
    X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40) \
    X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) X(50) \
    X(51) X(52) X(53) X(54) X(55) X(56) X(57) X(58) X(59) X(60) \
    X(61) X(62) X(63) X(64) X(65) X(66) X(67) X(68) X(69) X(70) \
    X(71) X(72) X(73) X(74) X(75) X(76) X(77) X(78) X(79) X(80) \
    X(81) X(82) X(83) X(84) X(85) X(86) X(87) X(88) X(89) X(90) \
    X(91) X(92) X(93) X(94) X(95) X(96) X(97) X(98) X(99) X(100)

#define GLIMMERPAGE_CRAYON_COLORS(X) \
    X(red) X(orange) X(yellow) X(green) X(blue) X(indigo) X(violet) X(white) X(brown) X(gray) X(black)

// Page pictures p1() to p100(), from "p1.bmp" to "p100.bmp".
#define GLIMMERPAGE_DECLARE_PAGE(n) QImage p##n();
GLIMMERPAGE_PAGE_NUMBERS(GLIMMERPAGE_DECLARE_PAGE)
#undef GLIMMERPAGE_DECLARE_PAGE

// Crayon pictures pCWred() ("pCWred.bmp") and pCWred2() ("pCWred2.bmp") and so on.
#define GLIMMERPAGE_DECLARE_CRAYON(color) QImage pCW##color(); QImage pCW##color##2();
GLIMMERPAGE_CRAYON_COLORS(GLIMMERPAGE_DECLARE_CRAYON)
#undef GLIMMERPAGE_DECLARE_CRAYON

QImage backgroundpattern8bit();
QImage banner();
QImage Tansy();
QImage pMsgIcon();

QString ReadMeFirstMac0();
QString ReadMeFirstMac1();
QString ReadMeFirstMac2();
QString ReadMeFirstMac3();
QString ReadMeFirstMac4();
QString ReadMeFirstMac6();
QString ReadMeFirstMac7();
QString ReadMeFirstMac8();

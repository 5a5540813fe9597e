/*
 * Lists the eleven crayons in well order, each with its fill color and the plain and highlighted
 * pictures of its well.
 */
#include "CrayonTable.h"

#include "platform/Color.h"
#include "resources/Resources.h"

// A well's index picks its entry here, and the entry's name plus " crayon" becomes that well's
// accessible name.
const std::array<Crayon, 11> kCrayons = {{
    {"red", RGB(255, 0, 0), &pCWred, &pCWred2},
    {"orange", RGB(255, 165, 0), &pCWorange, &pCWorange2},
    {"yellow", RGB(255, 255, 0), &pCWyellow, &pCWyellow2},
    {"green", RGB(0, 255, 0), &pCWgreen, &pCWgreen2},
    {"blue", RGB(0, 0, 255), &pCWblue, &pCWblue2},
    {"indigo", RGB(138, 43, 226), &pCWindigo, &pCWindigo2},
    {"violet", RGB(238, 130, 238), &pCWviolet, &pCWviolet2},
    {"white", RGB(255, 255, 255), &pCWwhite, &pCWwhite2},
    {"brown", RGB(139, 69, 19), &pCWbrown, &pCWbrown2},
    {"gray", RGB(190, 190, 190), &pCWgray, &pCWgray2},
    {"black", RGB(10, 10, 10), &pCWblack, &pCWblack2},
}};

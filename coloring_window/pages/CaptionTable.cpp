/*
 * Holds one fixed English sentence for each page of the book and hands it out by page number. The
 * sentences sit in a std::array sized by kPageCount, in page order, so the entry at index i
 * belongs to page i + 1; the grouping comments mark blocks of 25 pages. captionForPage is the only
 * function the file offers: it turns a 1-based page number into that index after a range check and
 * returns a QString built from the stored bytes. Nothing here changes at run time, so calls need
 * no particular order and share no mutable state.
 */
#include "CaptionTable.h"

#include <array>

namespace {

// The book tells of one kingdom: its castle and royal family first, then
// the castle rooms and gardens, the stables, clothes and festivals, and last
// the seasons, the nursery and the kingdom going to sleep in peace.
constexpr std::array<const char*, kPageCount> kCaptions = {
    // 1 to 25: the castle, the royal family, their pets and treasures
    "Once upon a time, a castle stood on a hill in a happy kingdom.",
    "The good king sits on his throne and smiles at everyone.",
    "The queen has a kind face and a crown full of jewels.",
    "Princess Tansy is the youngest in the royal family.",
    "The prince loves to ride his horse across the fields.",
    "The royal family waves hello from the castle balcony.",
    "The castle has a big gate and a bridge over the moat.",
    "Flags fly from the tops of the castle towers.",
    "The princess has a pet kitten with a bow around its neck.",
    "The royal puppy loves to chase a ball in the courtyard.",
    "The princess's pony has a braided mane and a shiny saddle.",
    "The queen keeps her crown on a soft velvet pillow.",
    "Here is the king's throne, with a tall carved back.",
    "Shh\u2026 the princess is fast asleep in her canopy bed.",
    "A magic wand is a handy thing to have!",
    "The royal carriage has big round wheels and a little door.",
    "A friendly dragon lives in the hills beyond the castle.",
    "The fairy godmother flies on little butterfly wings.",
    "The princess keeps her treasures in a jewelry box.",
    "Gems are so shiny and beautiful!",
    "The queen's necklace has a big heart-shaped locket.",
    "The princess tries on her new ball gown in front of the mirror.",
    "These glass slippers sparkle with every step.",
    "The royal cook bakes a tall cake for the king's birthday.",
    "A wise old owl watches the castle from a tree.",
    // 26 to 50: the castle rooms, the gardens and the shore
    "The great hall has a long table ready for a feast.",
    "A cozy fire crackles in the castle's big fireplace.",
    "The castle library is full of books about far-away lands.",
    "The princess plays a tune on her golden harp.",
    "The jester juggles balls to make the royal family laugh.",
    "The knight polishes his shield until it shines.",
    "The knight's helmet has a tall feather on the top.",
    "The royal guard stands tall beside the castle door.",
    "A royal trumpeter plays a fanfare from the castle wall.",
    "The royal garden has roses, tulips and daisies.",
    "A fountain splashes in the middle of the castle garden.",
    "Butterflies visit the flowers in the queen's garden.",
    "Two swans glide across the pond in front of the castle.",
    "A little frog wearing a crown sits on a lily pad.",
    "The gardener grows giant pumpkins in the royal patch.",
    "The princess picks apples from the orchard tree.",
    "Bunnies hop around the hedges of the castle maze.",
    "A bird sings beside its little house in the garden.",
    "The princess and her friend have a tea party in the garden.",
    "A snail crawls slowly along the castle wall.",
    "Bees buzz around the hive beside the royal garden.",
    "The royal cat naps in a warm patch of sunshine.",
    "The prince builds a sandcastle on the kingdom's beach.",
    "The royal ship sails on the sea with its sails full of wind.",
    "A mermaid waves at the ship from a rock in the sea.",
    // 51 to 75: horses, royal clothes and the festivals
    "The royal stable is home to the king's horses.",
    "The parade horse wears a tall plume on its bridle.",
    "The little foal stays close to its mother in the meadow.",
    "A unicorn drinks from the stream in the enchanted forest.",
    "The prince brushes his horse's mane until it is silky.",
    "A lucky horseshoe hangs over the royal stable door.",
    "The princess rides her pony through the castle gate.",
    "The queen's dress has puffy sleeves and a long train.",
    "The king's cape is trimmed with soft, spotted fur.",
    "A tiara sparkles on a stand in the queen's dressing room.",
    "The princess has a pair of dancing shoes with big bows.",
    "The royal tailor sews a new coat for the prince.",
    "The princess carries a pretty umbrella on sunny days.",
    "A fancy fan helps the queen keep cool at the ball.",
    "The king's ring has the royal seal carved into it.",
    "The royal family gets ready for the spring festival.",
    "Striped tents stand in the field for the festival.",
    "Children dance with ribbons around the maypole.",
    "Jugglers and acrobats put on a show at the fair.",
    "Kites fly high over the castle on a windy festival day.",
    "Hot air balloons float over the kingdom.",
    "Lanterns light up the castle for the summer night party.",
    "Fireworks burst in the sky above the castle towers.",
    "The royal musicians play drums, flutes and lutes.",
    "The king and queen dance together at the grand ball.",
    // 76 to 100: winter, the nursery, forest friends and good night
    "The princess and the prince build a snowman in the courtyard.",
    "The royal sleigh glides over the snow with jingling bells.",
    "The castle looks like a frosted cake in the winter snow.",
    "A big tree in the great hall is decorated for the holiday.",
    "Presents tied with bows wait under the royal tree.",
    "The queen reads a bedtime story to the princess.",
    "The king and the princess play a game of chess.",
    "The prince rides a rocking horse in the royal nursery.",
    "A teddy bear in a little crown sits on the nursery shelf.",
    "The princess's dollhouse looks just like the castle.",
    "The royal baby sleeps in a cradle with a soft blanket.",
    "Grandmother queen knits a warm scarf by the window.",
    "The wizard mixes a bubbling potion in his tower.",
    "The wizard's spell book lies beside a glowing crystal ball.",
    "A fairy lives in a mushroom house in the woods.",
    "Forest friends gather round to meet the kind princess.",
    "A deer and her fawn rest beneath the castle's oak tree.",
    "The royal picnic basket is full of yummy treats.",
    "A rainbow stretches over the castle after the rain.",
    "The castle bells ring out across the valley.",
    "The clock tower says it is time for tea with the queen.",
    "The stars twinkle over the sleepy castle at night.",
    "The moon smiles down on the castle and all its towers.",
    "The whole royal family poses for a picture together.",
    "The kingdom is happy and at peace.",
};

} // namespace

// Maps a 1-based page number to its caption, or to an empty string when the number names no page;
// for example, page 1 gives the castle-on-a-hill sentence and page kPageCount the last sentence in
// the table. Each call builds a new QString from the stored literal, so callers get their own
// string.
QString captionForPage(int page)
{
    // Both ends are checked before indexing because std::array's operator[] does no bounds check:
    // page 0 would index -1 and page kPageCount + 1 one past the end. The empty QString returned
    // here is what callers see for any such number, negatives included.
    if (page < 1 || page > kPageCount)
        return {};
    return QString::fromUtf8(kCaptions[page - 1]);
}

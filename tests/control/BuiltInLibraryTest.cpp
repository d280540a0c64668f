/*
 * Tests the built-in picture library from three sides: the index against the archive, the picture
 * proposed for a sentence, and the way a picture is plotted. Sentences travel over the message bus
 * into a project, whose first sentence then names its picture. For plotting, a sample of the
 * pictures is loaded into a viewer, its stroke records are flattened into one ordered command
 * list, and a prefix of that list is drawn as a mask. Picture and mask go through the same
 * rasterising helper, so they can be compared pixel by pixel. The fixture holds the library and
 * the archive's file names for the tests.
 */
#include "bus/OrvelleBus.h"
#include "control/QMImageLibrary.h"
#include "control/SentencesManager.h"
#include "runtime/Resources.h"
#include "runtime/display/Rasterise.h"
#include "runtime/formats/Images.h"
#include "runtime/formats/Zip.h"
#include "support/AppTest.h"
#include "svg/SVGViewer.h"

#include <QRegularExpression>

#include <span>

namespace qm {
namespace {

// Side of the square, in drawing units, that a loaded picture has to fill. It has to stay a
// floating-point value: `PIXELS / SIDE` gives 0.25, while two integers would divide to 0 and
// shrink every drawing to nothing.
constexpr double SIDE = 800;
// Side of the test images in pixels, so one pixel stands for 4 by 4 drawing units and an image
// holds 40,000 pixels. The loops in `coveredShare` use it as their bound, so the images they are
// given must be at least this large.
constexpr int PIXELS = 200;
/// Rendering all pictures would take long; they all come from the same few steps of the packer.
constexpr qsizetype SAMPLE_STRIDE = 12;

// Draws a display object into a new square image. The viewer and the mask of a plot both come
// through here, with the same size and the same scale, and that is why equal pixel coordinates in
// two results mean the same place in the drawing.
QImage pixelsOf(const DisplayObject& object) {
    // The result of `create` is dereferenced without a check, so a failed creation isn't reported
    // as a test failure of its own. The alpha comparisons further down rely on pixels that nothing
    // paints staying transparent.
    QImage image = *Images::create(PIXELS, PIXELS);
    // The transform scales by 0.25 and does not move anything: the point (400, 100) lands on pixel
    // (100, 25), and (800, 800) on the far corner. An object that starts away from the origin
    // would be cut off or leave a gap, so the plotting test checks the viewer's top left corner
    // before it relies on these pixels.
    rasterise(object, image, QTransform::fromScale(PIXELS / SIDE, PIXELS / SIDE));
    return image;
}

/// The share of the pixels that `part` picks in `picture` which `cover` paints too.
double coveredShare(const QImage& picture, const QImage& cover, bool (*part)(QRgb)) {
    // Counts the pixels of the picture that `part` accepts; it is the denominator of the share. It
    // can reach 200 * 200 = 40,000 at most, which an int holds easily.
    int picked = 0;
    // Rises only inside the branch that has just raised `picked`, so it can never exceed it and
    // the share stays between 0 and 1.
    int covered = 0;
    // Walks the fixed test size and not the size of the images, so both arguments have to come
    // from `pixelsOf` or be at least as large.
    for (int y = 0; y < PIXELS; ++y) {
        for (int x = 0; x < PIXELS; ++x) {
            // `part` is a plain function pointer, so a lambda passed for it must capture nothing.
            // It sees only the colour and alpha of one pixel, not its position, and it is asked
            // about the picture alone, never about the cover.
            if (part(picture.pixel(x, y))) {
                // Paint of the cover outside the picked pixels is not counted anywhere. A mask
                // that spills over the edge of a shape therefore costs nothing; only the parts it
                // misses lower the result.
                ++picked;
                // The comparison is evaluated before the addition, so this adds 1 or 0. A pixel
                // counts as covered from alpha 128 upwards, which is at least about half opaque; a
                // fainter edge pixel of a stroke at 127 counts as missed.
                covered += qAlpha(cover.pixel(x, y)) > 127;
            }
        }
    }
    // The cast comes before the division, as two ints would give 0 for every share below 1. With
    // 4,000 pixels picked and 3,900 covered the result is 0.975. When nothing is picked the answer
    // is 1, so a picture without a single pixel of the wanted kind passes its check instead of
    // dividing by zero.
    return picked > 0 ? double(covered) / picked : 1;
}

/// The commands that the hand follows, and the area that they reveal.
class Plot {
public:
    // Flattens the stroke records into one list, keeping the order of the records and of the
    // commands inside each of them. A position in that list is then a moment in the plot, which is
    // what lets `revealedBy` take a simple count.
    explicit Plot(const std::vector<StrokeRecord>& records) {
        // The records are read only here and everything needed is copied into the commands, so the
        // plot does not depend on the records staying alive afterwards.
        for (const StrokeRecord& record : records) {
            // A record without a line width draws no line for the hand to follow, so it adds no
            // commands and doesn't count towards the length of the plot. A record with a width but
            // zero alpha is kept: it paints nothing visible itself but still reveals an area.
            if (record.lineWidth <= 0)
                continue;
            // The coordinates of a path lie in one flat row of numbers, without separators between
            // the commands, so the pointer has to move in step with the commands. It starts anew
            // for each record. For a path without commands the loop below does not run and the
            // pointer is never read.
            const double* value = record.path.data.data();
            // The kind of a command alone decides how many numbers belong to it. The path must
            // hold at least as many numbers as its commands ask for, since nothing here compares
            // the two.
            for (const PathCommand kind : record.path.commands) {
                // Taken before the pointer moves on. For a curve these two numbers are the control
                // point; for a move or a line they are the end point itself.
                const QPointF first(value[0], value[1]);
                // A curve takes four numbers, control point and end point, and every other kind is
                // taken to have two. A kind with a different number of values would need its own
                // case here, as one wrong step shifts all later points of the record.
                value += kind == PathCommand::CurveTo ? 4 : 2;
                // The pointer already stands behind the command, so the two numbers before it are
                // the end point whatever the kind. For a move and a curve with the numbers 10, 20,
                // 30, 40, 50, 60 the first command gets (10, 20) as both points, and the second
                // gets control (30, 40) and end (50, 60). The control point of a command that
                // isn't a curve thus equals its end, which `revealedBy` makes use of.
                commands.push_back(
                    {kind, first, {value[-2], value[-1]}, record.lineWidth, record.lineAlpha > 0});
            }
        }
    }

    // Paints the first `count` commands as thick lines on an empty sprite and returns the result
    // as an image whose alpha shows what has been uncovered by then. Whether a stroke is visible
    // plays no part: strokes with zero alpha paint the mask just like the others, because their
    // width is what uncovers the colours.
    QImage revealedBy(std::size_t count) const {
        // Each call begins with a new sprite, so the masks for different counts do not add up and
        // may be asked for in any order.
        const auto mask = std::make_shared<Sprite>();
        // Held as a reference, so that the drawing calls below go into the sprite that is
        // rasterised at the end.
        Graphics& graphics = mask->graphics();
        // `first` requires that `count` is not larger than the number of commands; a larger value
        // is undefined behaviour. Both callers keep to this: one passes a fraction of the total,
        // the other the number of commands that meet a condition. A count of 0 gives an empty
        // mask.
        for (const Command& command : std::span(commands).first(count)) {
            // The line style is set only at a move. Commands that follow it are drawn with the
            // width of that move, so the flattened list relies on each record beginning with a
            // move; without one, its strokes would take the width of the record before.
            if (command.kind == PathCommand::MoveTo) {
                // Only the width is given and the other properties of the line keep their
                // defaults. The alpha of the original stroke is deliberately not passed on here,
                // since a mask drawn with zero alpha would cover nothing.
                graphics.lineStyle({.width = command.width});
                // Uses the end point, which for a move equals the control point.
                graphics.moveTo(command.end.x(), command.end.y());
            } else {
                // Lines go through the same call as curves. Their control point is the same as
                // their end point, and a quadratic curve of that shape is a straight line from the
                // current point to the end, so no separate case is needed.
                graphics.curveTo(command.control.x(), command.control.y(), command.end.x(), command.end.y());
            }
        }
        return pixelsOf(*mask);
    }

    // One step of the hand, with everything needed to draw it without going back to its record.
    // The constructor fills the fields by position, and control and end point have the same type,
    // so swapping those two would still compile and bend every curve wrongly.
    struct Command {
        PathCommand kind;
        // Equal to the end point for anything but a curve.
        QPointF control;
        QPointF end;
        // Copied from the record to each of its commands, though only the value at a move is read
        // when a mask is drawn. It is greater than 0 for every command in the list.
        double width;
        // True when the stroke has some alpha and so leaves a line of its own on the picture. The
        // plotting test uses it to tell the outlines from the strokes that only uncover colour.
        bool isVisible;
    };
    // The commands of all records with a width, in drawing order. The order carries meaning: a
    // prefix of the list is the state of the plot at one moment, and the test checks on this same
    // list that the visible strokes come first.
    std::vector<Command> commands;
};

// GoogleTest makes a new object of this class for each test, so the members below are set up again
// for each of them and nothing stored in them passes from one test to the next.
class BuiltInLibraryTest : public AppTest {
protected:
    // Takes one sentence along the path from a script to a chosen picture and returns the
    // picture's file name. The order is fixed: the manager has to exist, the script has to be in
    // the project before the message is sent, the sentences have to have arrived, and only then
    // can a picture be assigned and read.
    QString proposalFor(const QString& sentence) {
        // Nothing below calls this object by name. It is created first so that it is there when
        // the message is told, and as a local it lives until the function returns, past the wait
        // for the sentences. Don't remove it as an unused variable.
        const SentencesManager manager;
        // A new project for each call, so `sentences` starts without the results of an earlier
        // sentence. Otherwise the wait below could end at once and the old picture would be
        // returned.
        const auto project = std::make_shared<ProjectData>();
        project->script = sentence;
        // The message carries the project itself as a shared pointer, so the sentences turn up in
        // the same object that is watched below. Nothing is taken from the call as a return value.
        OrvelleBus::tell(SentencesManager::MSG_SCRIPT_TO_SENTENCES, project);
        // The sentences need not be there when the message has been told, so the test's clock is
        // run until they are. The lambda looks at the project anew each time it is asked. Index 0
        // on the lines after this one is only valid because the condition has been met.
        clock.runUntil([&] { return !project->sentences.empty(); });
        // Has to come before the file name is read, since the name returned is the one the
        // sentence holds after this call. Only the first sentence of the script is looked at, so a
        // test case should consist of a single sentence; the picture of a second one would go
        // unnoticed.
        project->sentences[0]->assignSelectedImage();
        return project->sentences[0]->selectedImageFilename;
    }

    // No test refers to this object by name: the library's functions are called through the class.
    // It is a member so that it exists before the body of a test starts and until that body has
    // ended. As it is declared before `files`, it is also constructed first.
    QMImageLibrary library;
    // The names in the order the archive gives them, which the index has to match. The reader is a
    // temporary that is gone after this line, so the names are kept as a list of their own. The
    // result of `open` is not checked, so this line takes for granted that the archive can be
    // read.
    const QStringList files = ZipReader::open(Resources::read("library/pictures.zip"))->names();
};

// Reads the index item by item, checks the tags of each one and gathers the file names on the way,
// then compares the gathered list with the archive. The checks are all expectations that do not
// stop the test, so one run reports every bad item.
TEST_F(BuiltInLibraryTest, HasThreeThousandPicturesEachTaggedAndNoTagOnMoreThanEight) {
    // Tags are separated by single commas without spaces, and each has at least three letters from
    // a to z. "apple,fruit" passes, while "apple, fruit" fails at the space, "tv" is too short,
    // "Apple" has a capital, and an empty list or a comma at the end leaves a tag without letters.
    const QRegularExpression tagList("^[a-z]{3,}(,[a-z]{3,})*$");
    // Collects the file names in the order of the index, with duplicates still in it, as the last
    // three checks depend on both.
    QStringList indexed;
    // Only children called "item" are visited, so other elements in the index would be passed over
    // without a failure.
    for (const XmlElement& item :
         XmlElement::parseBytes(Resources::read("library/index.xml"))->children("item")) {
        // The name is worked out by the library's own function, so the comparison with the archive
        // also tests the names that the library derives. It is added before the tags are checked
        // because the failure message below reads it back as the last entry.
        indexed << QMImageLibrary::filenameOf(item);
        const QString tags = item.child("tags").text();
        // An item with faulty tags is reported by its file name and the loop goes on. `qPrintable`
        // turns the string into plain characters that the message stream can print.
        EXPECT_TRUE(tags.contains(tagList)) << qPrintable(indexed.last());
        // Looks up each tag through the library and not by counting in the index, so the limit
        // applies to what a lookup really returns. Eight pictures pass and nine fail. A tag that
        // several items carry is looked up once for each of them, so one tag over the limit shows
        // up as several failures.
        for (const QString& tag : tags.split(','))
            EXPECT_LE(QMImageLibrary::getImagesForKeyword(tag).size(), 8U) << qPrintable(tag);
    }
    // Compares the two lists in full, including their order. A picture that is missing from either
    // side fails, and so does one that is merely in a different place. When pictures are added,
    // index and archive must be kept in the same sequence.
    EXPECT_EQ(indexed, files);
    // `removeDuplicates` changes the list and returns how many entries it took out, so it must not
    // run before the comparison above. Two items with the same name would give 1 here and fail.
    EXPECT_EQ(indexed.removeDuplicates(), 0);
    // Runs after the duplicates are gone, so it counts different pictures. With 3,001 items of
    // which two share a name the size would be 3,000, which still passes here, though the check
    // before it has failed.
    EXPECT_GE(indexed.size(), 3000);
}

// Sends each sentence of the table through `proposalFor` and compares the file name it gets with
// the one expected. The cases guard one another: a changed tag or weight that mends one sentence
// can turn another, so after such a change the whole table has to be run and not only the sentence
// in question.
TEST_F(BuiltInLibraryTest, ProposesWhatASentenceIsAbout) {
    // Each pair holds a sentence and the exact file name it should get, not a tag or a list of
    // acceptable pictures. A similar picture fails too, so renaming a file in the library means
    // changing its rows here. Many rows contain a second word that could have a picture of its
    // own, such as the table beside the apple in the first one, and test which of them wins. A new
    // row should go with the group whose comment gives its reason.
    const std::pair<const char*, const char*> cases[] = {
        {"Put the apple on the table", "red-apple.svg"},
        {"Let us make a pizza", "pizza.svg"},
        {"There are many options for your dog", "dog.svg"},
        {"This is where growth comes from", "performance-increase.svg"},
        // Words of whole scripts: a verb in -s that counted twice, a service named by what is done (but not
        // what cleaning products or a closure are for), a phrase's picture that two words shared, the hands
        // of a clock that show the hour and the hands that are washed, towns and their walls, a lane that
        // leads to the church, and two side words that stood beside each other.
        {"It pumps blood around your body", "drop-of-blood.svg"},
        {"The kettle switches itself off when it boils", "teapot.svg"},
        {"Ash can fill the sky for many days", "volcano.svg"},
        {"We offer a friendly cleaning service", "broom.svg"},
        {"Keep poisons and cleaning products out of reach", "skull-and-crossbones.svg"},
        {"The pool is closed for cleaning on Mondays", "person-swimming.svg"},
        {"Add a portion of fruit, such as an apple or grapes", "red-apple.svg"},
        {"The little hand shows the hour", "time-clock-hand-1.svg"},
        {"When the big hand points to twelve it is something o'clock", "time-clock-hand-1.svg"},
        {"Raise your hand if you know the answer", "raised-hand.svg"},
        {"Hadrian's Wall was built to guard the northern border", "brick-wall.svg"},
        {"A day in Victorian London", "cityscape.svg"},
        {"Rub your hands together for twenty seconds", "wash-hands.svg"},
        {"Dry your hands on a clean towel", "wash-hands.svg"},
        {"Walk down this narrow lane to reach the cathedral", "church.svg"},
        {"A shoot grows up towards the light", "sprout.svg"},
        {"The life of a honey bee", "honeybee.svg"},
        {"Warm the teapot with a little hot water", "teapot.svg"},
        // The openings and closings of scripts and the side words of adverts and lessons: a welcome, a
        // question of why, a history, a family firm, a sunny day and the video a script is for yield to what
        // they are of; a form in -ing that ends a sentence finds its picture; the bubbles of a comic are
        // speech, a grown-up is a person, good luck crosses its fingers and "see you" waves goodbye.
        {"Welcome to our new shop", "shop-like.svg"},
        {"The history of chocolate", "chocolate-bar.svg"},
        {"Please bring a packed lunch and a drink", "bento-box.svg"},
        {"We have been a family butcher for three generations", "cut-of-meat.svg"},
        {"Our removals company", "delivery-truck.svg"},
        {"Wear sunglasses on bright sunny days", "sunglasses.svg"},
        {"Speech bubbles show what the characters say", "speech-balloon.svg"},
        {"Thought bubbles show what they are thinking", "thought-balloon.svg"},
        {"In this video we will look at how the heart works", "anatomical-heart.svg"},
        {"This video shows you how to use the till", "self-payment-touch.svg"},
        {"This leaflet tells you about asthma", "lungs.svg"},
        {"Here is a quick guide to budgeting", "accounting-calculator-1.svg"},
        {"An introduction to cooking", "pot-of-food.svg"},
        {"Why do we have seasons", "sun-snow.svg"},
        {"Giving change", "coins.svg"},
        {"Preparing for your driving test", "steering-wheel.svg"},
        {"Good luck on the day", "crossed-fingers.svg"},
        {"See you next time", "waving-hand.svg"},
        {"Try to do something you enjoy every day", "smiling-face-with-smiling-eyes.svg"},
        {"Evacuees carried a gas mask and a suitcase", "people-fleeing.svg"},
        {"Ask a grown-up to help you", "person.svg"},
        // Plurals that the splitter misses, in the middle and at the end.
        {"All children are welcome", "child.svg"},
        {"It was made for companies", "building-2.svg"},
        {"It was made for teachers", "teacher.svg"},
        // Words whose stems mean something else.
        {"My mother is here", "family-woman-girl.svg"},
        {"The ear has three parts: the outer, middle and inner ear", "ear.svg"},
        {"Be early if you can", "alarm-clock.svg"},
        {"Their training was long", "presentation-audience.svg"},
        {"A caring one", "helping-wheelchair-user.svg"},
        {"We are happy to cater for vegetarians", "hand-platter.svg"},
        // Words that mean something else together.
        {"We still depend on fossil fuels", "oil-drum.svg"},
        {"The heart pumps blood round the body", "anatomical-heart.svg"},
        {"Cherries are in season now", "cherries.svg"},
        {"Afternoon tea must be booked a day in advance", "teacup-without-handle.svg"},
        {"Wear a hat and sun cream in the midday sun", "tube-lotion.svg"},
        {"The beach is two hundred metres from the campsite", "beach-with-umbrella.svg"},
        {"Drizzle honey over the yoghurt", "honey-pot.svg"},
        {"Leave the cake to cool before you ice it", "birthday-cake.svg"},
        {"Hot and cold drinks to take away", "water-glass.svg"},
        {"Stand back from the edge of the platform", "station.svg"},
        // Words that often stand together, and so must not share a picture.
        {"Sharks swam here four hundred million years ago", "shark.svg"},
        {"Owls hunt at night", "owl.svg"},
        {"Join our stop smoking group on Tuesday evenings", "cigarette.svg"},
        {"Late night pharmacy open until midnight", "pill.svg"},
        {"The castle is open to visitors from April to October", "castle.svg"},
        {"Grapes are made into wine", "grapes.svg"},
        {"Mosquitoes spread malaria in hot countries", "mosquito.svg"},
        {"Pine trees keep their needles all year round", "evergreen-tree.svg"},
        {"Chicks hatch in the nest", "hatching-chick.svg"},
        {"The Sahara is the biggest hot desert", "desert.svg"},
        {"A delta forms where a river meets the sea", "national-park.svg"},
        {"A knight trained for many years as a squire", "shield.svg"},
        {"The Bayeux Tapestry tells the story of the Norman invasion", "crossed-swords.svg"},
        {"The capital of France is Paris", "eiffel-tower.svg"},
        {"Wash your hands with soap for at least twenty seconds", "wash-hands.svg"},
        {"Cool a small burn under cold running water", "water-tap.svg"},
        {"Fresh natural yoghurt is kind to your gut", "stomach.svg"},
        {"Your puppy needs a booster jab at one year", "syringe-simple.svg"},
        {"Yogurt is milk that bacteria have thickened", "glass-of-milk.svg"},
        {"Our pizzas are cooked in a stone oven", "pizza.svg"},
        {"Newborn babies sleep for most of the day", "baby.svg"},
        {"A cruise ship stops at a different port each day", "passenger-ship.svg"},
        {"The ruins of the temple stand on the hill", "classical-building.svg"},
        {"Customs officers check what travellers bring into the country", "police-officer.svg"},
        {"A travel adapter lets you charge your phone abroad", "charge-plug.svg"},
        {"Pets need a passport and a vaccination to travel abroad", "dog.svg"},
        {"Wash your hands before you touch any food", "wash-hands.svg"},
        {"Our pharmacist can give you a flu jab in five minutes", "syringe.svg"},
        {"The consultant will see you in the outpatient clinic", "hospital-building.svg"},
        // Verbs whose nouns have pictures, yielding to the subject or taking their own sense.
        {"The club trains every Tuesday", "whistle.svg"},
        {"The shop ships worldwide", "delivery-truck-cargo.svg"},
        {"Book a table for two", "cafeteria.svg"},
        {"The chef buys fish from local boats", "cook.svg"},
        {"The doctor listens to your chest with a stethoscope", "stethoscope.svg"},
        {"A guitar string vibrates to make a note", "guitar.svg"},
        {"Wash the rice until the water runs clear", "cooked-rice.svg"},
        {"The cat hunts mice at night", "cat.svg"},
        {"Ice floats because it is lighter than water", "ice.svg"},
        {"Store the medicine in a cool dry place", "pill.svg"},
        {"Mum bakes a cake every Sunday", "birthday-cake.svg"},
        {"A cup of tea costs two pounds", "teacup-without-handle.svg"},
        {"Use a ruler to draw a straight line", "straight-ruler.svg"},
        {"Read the label before you take the medicine", "pill.svg"},
        {"Hand sanitiser kills most germs", "wash-hands.svg"},
        {"Swimming strengthens the heart and lungs", "person-swimming.svg"},
        {"Draw a line of symmetry through the butterfly", "symmetry-line.svg"},
        {"Coordinates are written with the x value first", "grid-3x3.svg"},
        // Side words in the plural, or set in a place, must not outweigh the subject.
        {"Pilots check the weather reports before take off", "pilot.svg"},
        {"Chicken should always be cooked through", "poultry-leg.svg"},
        {"In the 1950s many families bought their first television", "television.svg"},
        {"Hadrian's Wall was built to keep out the tribes from the north", "brick-wall.svg"},
        {"We keep chickens in the garden", "chicken.svg"},
        {"The pawn shop buys old jewellery", "gem-stone.svg"},
        {"Garlic gives food a strong flavour", "garlic.svg"},
        {"The mayor opened the new bridge over the canal", "presentation-microphone-1.svg"},
        {"She works as a nurse at the hospital", "female-nurse.svg"},
        {"Patients must not eat or drink before surgery", "medical-instrument-scalpel.svg"},
        {"Symptoms of flu include a high temperature and aching muscles", "sneezing-face.svg"},
        {"Risks of smoking include cancer and heart disease", "cigarette.svg"},
        {"Adults should be active for 150 minutes a week", "person-running.svg"},
        {"Antibiotics kill bacteria but not viruses", "medication.svg"},
        {"The toy shop is full of games", "teddy-bear.svg"},
        {"Pay at the till near the door", "cash-payment-bills-1.svg"},
        {"The cruise ship docks in the port for the day", "passenger-ship.svg"},
        {"Children need more sleep than adults", "sleeping-face.svg"},
        {"Cut fruit into small pieces for young children", "red-apple.svg"},
        {"Call an ambulance if someone has chest pain", "ambulance.svg"},
        {"Whales are mammals that live in the sea", "spouting-whale.svg"},
        {"A comet has a long bright tail", "comet.svg"},
        {"The panda is an endangered animal", "panda.svg"},
        {"Fog is a cloud that touches the ground", "fog.svg"},
        {"An earthquake shakes the ground and can knock down buildings", "house-crack-ground.svg"},
        {"Music lessons are on Tuesday", "musical-notes.svg"},
        {"Toddlers learn new words every day", "baby.svg"},
        {"The brewery offers tours on Fridays", "beer-mug.svg"},
        {"The ferry crosses to the island four times a day", "ferry.svg"},
        {"The stomach breaks down food with acid", "stomach.svg"},
        {"A pharmacy is open all night near the station", "pill.svg"},
        {"The youth hostel sits at the foot of the mountain", "hotel.svg"},
        {"Stay at home until the rash has gone", "skin-rash.svg"},
        {"Stay at home if you have chickenpox", "skin-rash.svg"},
        {"Cover cuts with a clean plaster", "adhesive-bandage.svg"},
        {"Clean the wound with clean water", "adhesive-bandage.svg"},
        {"A fever is a sign that the body is fighting an infection", "face-with-thermometer.svg"},
        {"Colour the picture with crayons", "color-palette-2.svg"},
        {"The school trip is to the museum", "classical-building.svg"},
        {"Pupils visit the zoo on a school trip", "elephant.svg"},
        {"Laughter is good for your health", "face-with-tears-of-joy.svg"},
        {"Cycling is good for your heart and legs", "bicycle.svg"},
        {"Walking is good for your heart", "person-walking.svg"},
        {"Join a running club to stay motivated", "person-running.svg"},
        {"Meditation can lower stress", "person-in-lotus-position.svg"},
        {"Sleep helps you feel calm and happy", "sleeping-face.svg"},
        {"Sit down and rest if you feel faint", "face-with-spiral-eyes.svg"},
        {"Tea grows on the hills of India", "teacup-without-handle.svg"},
        {"Glaciers carved deep valleys through the mountains", "ice-shelf.svg"},
        {"The skeleton protects the organs inside the body", "x-ray.svg"},
        {"Salt dissolves in water", "salt.svg"},
        {"In spring the snow melts and the rivers rise", "snowflake.svg"},
        {"A cactus stores water in its thick stem", "cactus.svg"},
        {"Helium is a gas that is lighter than air", "molecule.svg"},
        {"Each balloon is filled with gas", "balloon.svg"},
        {"Bees collect nectar from flowers", "honeybee.svg"},
        {"Surfing lessons are held on the beach every morning", "person-surfing.svg"},
        {"Learn to surf with our friendly instructors", "person-surfing.svg"},
        {"The train climbs slowly into the hills", "high-speed-train.svg"},
        {"The train departs from platform four", "station.svg"},
        {"Tourists visit the castle every day", "castle.svg"},
        {"Our museum is a short walk from the town centre", "classical-building.svg"},
        {"Explore the island on foot", "desert-island.svg"},
        {"The castle is a ten minute drive from the village", "castle.svg"},
        {"Sheep graze on the hills above the village", "ewe.svg"},
        {"Try our homemade cake with a cup of tea", "birthday-cake.svg"},
        {"Antarctica is the windiest place on earth", "iceberg.svg"},
        {"Gravity pulls everything down towards the earth", "orbit.svg"},
        {"You see a rainbow when sunlight shines through raindrops", "rainbow.svg"},
        {"Most big cities grew up on the coast", "cityscape.svg"},
        {"The north of Scotland has many lochs", "globe-showing-europe-africa.svg"},
        {"A hosepipe ban is in place during the drought", "desert.svg"},
        {"Magnets have a north pole and a south pole", "magnet.svg"},
        {"The spider is not an insect because it has eight legs", "spider.svg"},
        // The river, trees, meadow, woods, night or flower where an animal lives or sits, and the time a show
        // starts, only set the scene; floods, tectonic plates, the senses, chewing, the seasons, a puddle, a
        // nature trail, a city, a line of latitude and a dinosaur find their own pictures, and a lamb named
        // with a sheep is the animal.
        {"Kingfishers dive into the river to catch fish", "bird.svg"},
        {"Paddle a canoe down the river", "canoe.svg"},
        {"Listen for the woodpecker drumming on the trees", "bird.svg"},
        {"Worms live under the ground in the soil", "worm.svg"},
        {"Deer graze in the meadow at dawn", "deer.svg"},
        {"A baby sheep is called a lamb", "ewe.svg"},
        {"A fox lives in the woods", "fox.svg"},
        {"The owl hunts at night", "owl.svg"},
        {"The barn owl flies silently over the fields", "owl.svg"},
        {"A bee lands on a flower", "honeybee.svg"},
        {"The butterfly garden opens in May", "butterfly.svg"},
        {"The butterfly sits on the flower", "butterfly.svg"},
        {"The planetarium show starts at two o'clock", "telescope.svg"},
        {"Sandbags protect houses from floods", "flood.svg"},
        {"Floodwater filled the streets", "flood.svg"},
        {"Volcanoes are found where plates meet", "volcano.svg"},
        {"We have five senses to help us learn about the world", "eye.svg"},
        {"Your teeth help you to bite and chew your food", "tooth.svg"},
        {"There are four seasons in a year", "sun-snow.svg"},
        {"Puddles dry up when the sun comes out", "droplet.svg"},
        {"Follow the red arrows along the nature trail", "national-park.svg"},
        {"Tokyo is one of the biggest cities in the world", "cityscape.svg"},
        {"The Tropic of Cancer lies north of the equator", "globe-with-meridians.svg"},
        {"The T rex had tiny arms", "t-rex.svg"},
        // Nouns in -ly, whose plurals were taken for adverbs.
        {"Our bellies rumble before lunch", "stomach.svg"},
        // Two words that only together name the thing.
        {"A heat wave is coming this weekend", "temperature-thermometer-high.svg"},
        {"Draw a food web for the pond", "big-fish-eats-small-fish.svg"},
        {"Take the mountain railway up to the summit", "mountain-railway.svg"},
        {"The school bell rings at nine o'clock", "bell.svg"},
        {"Children skip with a rope at break", "fitness-jumping-rope.svg"},
        {"Read the text message aloud", "phone-type.svg"},
        {"Pupils are learning French this year", "languages.svg"},
        {"Adults learn English in the evening", "languages.svg"},
        {"Learn the days of the week in Italian", "languages.svg"},
        {"Speech marks go around the words that are spoken", "inverted-commas.svg"},
        {"Put a full stop at the end of every sentence", "spell-check.svg"},
        {"Churchill led Britain in the Second World War", "crossed-swords.svg"},
        {"Watch a sword fight on the castle lawn", "crossed-swords.svg"},
        {"Wear safety goggles in the laboratory", "goggles.svg"},
        {"Sweet potatoes are rich in fibre", "roasted-sweet-potato.svg"},
        {"Bring a urine sample in a clean container", "test-tube.svg"},
        {"Cool the burn under running water", "water-tap.svg"},
        {"Look in on elderly neighbours in a heat wave", "temperature-thermometer-high.svg"},
        {"A racing heart can be a sign of anxiety", "monitor-heart-beat.svg"},
        {"The winter vomiting bug spreads fast in care homes", "face-vomiting.svg"},
        {"Write in your mood diary every evening", "notes-book.svg"},
        {"The heart monitor beeps if something is wrong", "monitor-heart-beat.svg"},
        {"Electric shocks can stop the heart", "high-voltage.svg"},
        {"Nicotine gum can help you quit", "no-smoking.svg"},
        {"Stomach bugs spread easily in nurseries", "stomach.svg"},
        {"Scan each item at the till", "scan-barcode.svg"},
        {"Check our opening hours online", "time-clock-hand-1.svg"},
        {"Our tourist office is open every day from nine until five", "information-circle.svg"},
        {"Lost property is kept at the station office", "left-luggage.svg"},
        {"The theme park has rides for all ages", "amusement-park-ferris-wheel.svg"},
        {"A broken arm is held still with a sling", "bone-fracture.svg"},
        {"Please book your flu jab at the front desk", "syringe.svg"},
        {"Broken bones usually heal in about six weeks", "bone-fracture.svg"},
        {"Turn off the lights when you leave a room", "lightbulb-off.svg"},
        {"A mirror reflects light back towards your eyes", "mirror.svg"},
        {"Glass lets the light through", "water-glass.svg"},
        {"The ice caps are melting", "ice-shelf.svg"},
        {"Solar farms cover whole fields with panels", "solar-panel.svg"},
        {"The French Revolution began with the storming of the Bastille", "raised-fist.svg"},
        {"Pirates attacked ships carrying gold and silver", "skull-and-crossbones.svg"},
        {"Poison gas was used for the first time in this war", "skull-and-crossbones.svg"},
        {"The war memorial lists the names of the men from the village", "poppy.svg"},
        {"The monument remembers those who died in the war", "poppy.svg"},
        {"Oil is pumped from under the sea floor", "oil-drum.svg"},
        {"National parks protect wild places", "national-park.svg"},
        {"Draw a circle with a compass", "drafting-compass.svg"},
        {"Learn your times tables a little every day", "multiply.svg"},
        {"Red blood cells carry oxygen to every part of the body", "drop-of-blood.svg"},
        {"Head lice are common in primary schools", "hair-pick.svg"},
        {"Our tuck shop only sells healthy snacks", "red-apple.svg"},
        {"Gargle with salt water for a sore throat", "face-with-thermometer.svg"},
        {"Container ships carry goods around the world", "ship-cargo.svg"},
        {"Rice grows best in flooded fields", "sheaf-of-rice.svg"},
        {"Click and collect orders are ready in one hour", "basket.svg"},
        {"Cocoa beans are used to make chocolate", "chocolate-bar.svg"},
        {"Use a separate chopping board for meat", "kitchen-knife.svg"},
        {"Our team stacks the shelves at night", "shelving-unit.svg"},
        {"Smoked salmon is a local speciality", "fish.svg"},
        {"The first Olympic Games were held in Greece", "olympic-torch.svg"},
        {"Hay fever is worst when the pollen count is high", "person-sneezing-into-elbow.svg"},
        {"Morning sickness usually passes after three months", "nauseated-face.svg"},
        {"Pregnant women are offered scans at twelve weeks", "pregnancy-ultrasound-baby.svg"},
        {"Charge the power bank before a long day out", "battery-charging.svg"},
        {"Sea sickness is worse at the front of the boat", "nauseated-face.svg"},
        {"Your boarding gate may change, so keep an eye on the screens", "airplane-departure.svg"},
        {"Change the nappy often to avoid nappy rash", "skin-rash.svg"},
        {"Wear ear plugs at concerts and on building sites", "ear.svg"},
        {"Drink six to eight glasses of fluid a day", "water-glass.svg"},
        {"The optician sells contact lens solution", "eye.svg"},
        {"The square root of forty nine is seven", "radical.svg"},
        {"The lesson starts at quarter past nine", "three-oclock.svg"},
        {"Place value tells us what each digit is worth", "input-numbers.svg"},
        {"Sorry, the card machine is not working today", "credit-card-1.svg"},
        {"The charity shop sells second-hand clothes to raise money for the hospice", "hand-heart.svg"},
        {"Our steak is served with chips and salad", "cut-of-meat.svg"},
        {"Follow the recipe to make pancakes", "pancakes.svg"},
        {"Draw a map of your journey to school", "world-map.svg"},
        {"Hot air balloon rides leave at sunrise", "aircraft-hot-air-balloon-2.svg"},
        {"The ski lift opens at half past eight", "mountain-cableway.svg"},
        {"Visitors can climb the church tower for a small fee", "church.svg"},
        {"Your luggage must not weigh more than twenty kilos", "luggage.svg"},
        {"The night train has sleeping cabins for two or four", "high-speed-train.svg"},
        {"Roast the lamb with garlic and rosemary", "meat-on-bone.svg"},
        {"Butter is made by churning cream", "butter.svg"},
        {"Beef burger with cheese and chips", "hamburger.svg"},
        {"Ask at the information desk if you lose your bag", "information-desk-customer.svg"},
        {"Our double rooms have a king size bed", "bed.svg"},
        {"The ferry port is signposted from the motorway", "ferry.svg"},
        {"Our hotel shuttle meets every flight", "minibus.svg"},
        {"The mountain railway runs every half hour", "mountain-railway.svg"},
        {"We serve a traditional roast every Sunday", "meat-on-bone.svg"},
        {"Table service is available in the garden", "cafeteria.svg"},
        {"Breakfast is served in the dining room from seven until ten", "bowl-with-spoon.svg"},
        {"Ice cream melts quickly in the sun", "ice-cream-cone.svg"},
        // A phrase's picture that the order of the index put before the first picture of one of its words.
        {"Our car park is behind the station", "parking-garage.svg"},
        {"The steam engine changed the way goods were made", "locomotive.svg"},
        {"Earthquakes happen where plates of rock slide past each other", "natural-disaster-earthquake.svg"},
        // A phrase's picture that a longer word of the same stem cut from the stem's pictures.
        {"Type your question into a search engine", "network-search.svg"},
        {"Step on the bathroom scale every morning", "bathroom-scales.svg"},
        // A phrase's picture that a common word shares would pair the phrase's word with it too.
        {"Trains changed the way people travelled", "high-speed-train.svg"},
        {"The post office sells stamps", "post-office.svg"},
        {"A food chain shows who eats whom", "big-fish-eats-small-fish.svg"},
        {"Sweet corn, four cobs for two pounds", "ear-of-corn.svg"},
        {"Validate your ticket in the machine before boarding the tram", "ticket-1.svg"},
        {"Drizzle with olive oil and serve", "olive.svg"},
        {"Our bed and breakfast is a short walk from the harbour", "hotel-simple.svg"},
        // Words whose first picture was another sense.
        {"Take the tablets with food", "pills.svg"},
        {"We stock a wide range of vitamins and supplements", "pills.svg"},
        {"Do not eat anything for six hours before the operation", "medical-instrument-scalpel.svg"},
        {"Flick the switch to turn on the fan", "switch.svg"},
        {"Bees carry pollen from one flower to the next", "honeybee.svg"},
        {"Always wear a helmet when you cycle in the city", "motorbike-helmet.svg"},
        {"The captain has switched on the seat belt sign", "pilot.svg"},
        {"Ask a local for directions if you get lost", "signpost.svg"},
        {"Cycle to work to stay fit", "bicycle.svg"},
        {"Coaches leave for the airport from the bus station", "yellow-coach.svg"},
        {"Heat the oil in a large frying pan", "frying-pan.svg"},
        {"Stir the sauce until it thickens", "stove-gas-pot.svg"},
        {"The shop opens at nine and closes at six", "shop-sign-open.svg"},
        {"Knights wore suits of armour made of metal plates", "shield.svg"},
        {"Lines of latitude run east to west around the globe", "globe-with-meridians.svg"},
        {"The city is built on the banks of a wide river", "national-park.svg"},
        {"India became independent in 1947", "broken-chain.svg"},
        {"Roll out the pastry on a floured board", "pie.svg"},
        {"Cut the potatoes into wedges and roast them", "potato.svg"},
        {"Mash the potatoes with butter and milk", "potato.svg"},
        {"Brown the mince in a large pan", "cut-of-meat.svg"},
        {"Drain the pasta and toss it in the sauce", "spaghetti.svg"},
        {"Beat the butter and sugar together until pale", "butter.svg"},
        {"Put the butter and sugar in a bowl", "butter.svg"},
        // Telling words of the kitchen and the shops that had no picture, or fewer than a side word.
        {"The town is famous for its pottery", "amphora.svg"},
        {"Cucumbers are mostly water", "cucumber.svg"},
        {"Dumplings are steamed or fried", "dumpling.svg"},
        {"Boots are waterproof and warm", "hiking-boot.svg"},
        {"We grow tomatoes in the garden", "tomato.svg"},
        {"Self service tills are by the exit", "self-payment-touch.svg"},
        {"Throw used tissues in the bin straight away", "sneezing-face.svg"},
        {"Stitches are usually removed after ten days", "adhesive-bandage.svg"},
        {"Earache is common in young children", "earache.svg"},
        {"Rinse a jellyfish sting with sea water", "jellyfish.svg"},
        {"Reheat leftovers until they are piping hot", "microwave.svg"},
        {"The sweet shop sells fudge by weight", "candy.svg"},
        {"The fisherman mends his nets on the beach", "fishing-pole.svg"},
        {"Our sourdough is baked fresh every morning", "bread.svg"},
        {"Homemade jam for sale", "jar.svg"},
        {"We are closed on Mondays", "calendar-x-2.svg"},
        {"Closed for lunch from one till two", "calendar-x-2.svg"},
        {"We make hampers for Christmas", "basket.svg"},
        {"Clearance items cannot be returned", "shop-sale-1.svg"},
        {"CCTV is in operation in this store", "cctv.svg"},
        {"We offer facials and eyebrow shaping", "retouch-face.svg"},
        {"We build fences and garden gates", "fence.svg"},
        // Telling words of the clinic and of first aid that weighed less than the place, the illness or the
        // verb beside them, and shoes that were taken for those who train; words of the clinic, the gym and
        // the pet shop that had no pictures, or the wrong ones (frames, martial arts, ears).
        {"The ambulance crew will take you to the nearest hospital", "ambulance.svg"},
        {"Keep a first aid box in the kitchen", "first-aid-kit.svg"},
        {"Children get their first measles jab at one year old", "syringe.svg"},
        {"Change your toothbrush every three months", "toothbrush.svg"},
        {"Wear good trainers to protect your knees", "running-shoe.svg"},
        {"Our personal trainers will build a plan for you", "dumbbell.svg"},
        {"Our yoga studio has classes for pregnant women", "yoga-leg-grab-stretch.svg"},
        {"Please return weights to the rack", "person-lifting-weights.svg"},
        {"Walking frames are available on loan", "medical-instrument-walking-aid.svg"},
        {"Climbing walls are great for building strength", "person-climbing.svg"},
        {"Rub the cream gently into the skin", "body-care-cream.svg"},
        {"Give chest compressions at a rate of two a second", "monitor-heart-beat.svg"},
        {"A defibrillator is on the wall by the entrance", "monitor-heart-beat.svg"},
        {"The defibrillator talks you through each step", "monitor-heart-beat.svg"},
        {"Our hygienist can see you on Saturday mornings", "tooth.svg"},
        {"Zumba classes are a fun way to keep fit", "woman-dancing.svg"},
        {"Walking football suits players of every age", "football.svg"},
        {"Bring comfortable shoes for the walking tour", "hiking-boot.svg"},
        {"Our martial arts classes teach self defence", "martial-arts-helmet.svg"},
        {"Community midwives visit new mothers at home", "female-nurse.svg"},
        {"Children can pick from our bright frames", "glasses.svg"},
        {"Goldfish need a clean tank", "fish.svg"},
        {"Netball for ladies starts again in September", "basketball.svg"},
        {"Take one capsule each morning with your breakfast", "pill.svg"},
        {"See our audiologist about wax in your ears", "ear.svg"},
        {"Your lungs can hold six litres of air", "lungs.svg"},
        {"You can talk to a counsellor in confidence", "mental-health.svg"},
        {"Never talk to strangers on the internet", "user-round-question-mark.svg"},
        {"Your ears help you hear the music", "ear.svg"},
        // A plural at the end of a sentence is looked up once, and keeps only its first picture and those
        // after it by file name.
        {"We sell fresh onions", "onion.svg"},
        {"The clinic has a hearing loop for people who use hearing aids", "ear-with-hearing-aid.svg"},
        {"People live in the mountains", "snow-capped-mountain.svg"},
        {"Our burgers are served with chips", "french-fries.svg"},
        // Trades with pictures of their own, and the words of work and money that only set the scene.
        {"The plumber charges a call-out fee plus an hourly rate", "plunger.svg"},
        {"Builders laid the foundations of the new house in a week", "brick-wall.svg"},
        {"Send the invoice to the client as soon as the job is finished", "receipt-dollar.svg"},
        {"The workers went on strike for better pay", "placard.svg"},
        {"Market traders pay a fee for their pitch", "farmers-market-kiosk-1.svg"},
        {"Ladders must stand on firm and level ground", "ladder.svg"},
        {"The fire exit must never be blocked by boxes", "emergency-exit.svg"},
        {"A mechanic checks the brakes and the oil during a service", "car-repair-engine.svg"},
        {"High-visibility jackets help drivers see road workers", "safety-vest.svg"},
        {"New staff are trained by a supervisor", "presentation-audience.svg"},
        {"The tailor measures the customer", "thread.svg"},
        {"Prepare for a job interview by reading about the company", "people-dialogue.svg"},
        {"The class raised fifty pounds for charity", "hand-heart.svg"},
        {"The jeweller repairs watches and rings", "ring.svg"},
        {"The security guard checks bags at the exit", "guard.svg"},
        {"Both sides shook hands on the deal", "handshake.svg"},
        {"Wet floor signs warn people that the floor is slippery", "warning.svg"},
        {"Work out the change from a ten-pound note", "coins.svg"},
        {"The firefighter climbed the ladder to reach the window", "firefighter.svg"},
        {"Her desk is by the window on the third floor", "office-desk-1.svg"},
        {"The inspector visited the restaurant to check its kitchen", "clipboard-check.svg"},
        {"The sale starts on Boxing Day with half price on all coats", "tag-dollar.svg"},
        {"The landlord raised the rent by fifty pounds a month", "real-estate-deal-shake-building.svg"},
        {"The company made a profit for the first time this year",
         "presentation-projector-screen-budget-analytics.svg"},
        {"Open a savings account to keep your money safe", "piggy-bank.svg"},
        {"Loyalty points can be spent on your next visit", "wallet-cards.svg"},
        {"The plasterer will skim the ceiling tomorrow", "trowel.svg"},
        {"Our carpenter repairs doors, floors and stairs", "carpentry-saw.svg"},
        {"The kitchen fitter will start on Monday morning", "toolbox.svg"},
        {"Unplug the slicer before you clean it", "unplug.svg"},
        {"Never stand on a desk to change a light bulb", "light-bulb.svg"},
        {"Never carry hot trays without oven gloves", "oven-gloves.svg"},
        {"At the end of the day, mop the floor", "mop.svg"},
        {"Our local garage does MOTs and servicing", "car-repair-engine.svg"},
        {"Apprentice mechanic wanted, full training given", "mechanic.svg"},
        {"Wear steel toe cap boots in the warehouse", "hiking-boot.svg"},
        {"An electrician checks the wiring in an old house", "electric-plug.svg"},
        {"A lorry driver carries goods across the country", "delivery-truck.svg"},
        {"A detective solves crimes by finding clues", "detective.svg"},
        {"Applications close on the last day of the month", "clipboard-pen.svg"},
        {"The shop will be closed for stocktaking on Tuesday", "clipboard-list.svg"},
        // A team, a mobile service or a building only says who does the work, or where.
        {"Our pest control team gets rid of mice and rats", "mouse-trap.svg"},
        {"Our security team patrols the building after dark", "shield-lock.svg"},
        {"Our mobile mechanic comes to your home or workplace", "mechanic.svg"},
        {"Bricklayers wanted for a large housing project", "construction-worker.svg"},
        {"The chemist is closed on Sunday afternoons", "pill.svg"},
        {"Our tea room serves scones with jam and cream", "shortcake.svg"},
        // Days, and words of one line, that stand side by side must not make a picture of their own.
        {"We are open from nine until half past five, Monday to Saturday", "time-clock-hand-1.svg"},
        {"All staff must complete fire safety training by the end of March", "fire-extinguisher.svg"},
        {"We are hiring a part-time receptionist for our busy dental practice",
         "information-desk-customer.svg"},
        {"Night shifts are paid at time and a half", "human-resources-businessman-clock.svg"},
        {"The fridge has a freezer drawer at the bottom", "refrigerator.svg"},
        {"The blender crushes ice and makes smoothies in seconds", "blender.svg"},
        // What a shop's or an office's notice is about, named by two words together.
        {"Closed on Sundays and bank holidays", "tear-off-calendar.svg"},
        {"The sweet shop is open on bank holiday Monday", "shop-sign-open.svg"},
        {"Our tree surgeons remove dead branches safely", "deciduous-tree.svg"},
        {"We repair broken zips and replace buttons", "thread.svg"},
        {"Experienced care workers wanted for day and night shifts", "hand-helping.svg"},
        {"Use a step ladder to reach the top shelves", "ladder.svg"},
        {"Ear protection must be worn when the saws are running", "ear.svg"},
        {"Our nail technicians use gel polish that lasts for weeks", "nail-polish.svg"},
        {"The architect draws plans for new houses", "graphic-tablet-draw.svg"},
        {"These earrings are made of sterling silver", "ring.svg"},
        {"Our pet beds are machine washable", "washing-machine.svg"},
        {"The cutlery set is made of stainless steel", "fork-and-knife.svg"},
        {"Please switch off the lights when you leave the office", "switch.svg"},
        {"Every job comes with a safety certificate", "certified-diploma.svg"},
        // Side words of adverts and appeals that outweighed the thing (a service, a choice, a hope, an ask,
        // a gift, a welcome that is glad, a colour that is golden); words that found a shared picture twice
        // (extinguishers by an exit, hair colours); and words with too few pictures or the wrong sense (a
        // tin, sewing, antibiotics).
        {"Our taxi service runs all night", "taxi.svg"},
        {"We have a great choice of wines", "wine-glass.svg"},
        {"We hope you enjoy your visit", "smiling-face-with-smiling-eyes.svg"},
        {"Ask for help if you feel low", "hand-helping.svg"},
        {"Please give what you can today", "hand-heart.svg"},
        {"Welcome to the team, we are glad you are here", "team-meeting.svg"},
        {"We hold a friendly tournament every month", "trophy.svg"},
        {"Fire extinguishers are kept next to every exit", "fire-extinguisher.svg"},
        {"We offer cuts and colours for all hair types", "person-getting-haircut.svg"},
        {"Our shampoos are gentle on your skin", "lotion-bottle.svg"},
        {"The food bank needs tins of soup", "canned-food.svg"},
        {"Bake until golden brown", "bread.svg"},
        {"Join our sewing workshop on Saturday mornings", "thread.svg"},
        {"Finish the whole course of antibiotics", "medication.svg"},
        // Repairs, services and offers only say what is done for a customer, and yield to what it is done to.
        {"Our cobbler repairs heels and soles while you wait", "mans-shoe.svg"},
        {"The garage offers a free brake check", "wheel.svg"},
        {"We sell and fit blinds and curtains", "window.svg"},
        {"The watch repairer can fit a new battery in minutes", "watch.svg"},
        {"We fix broken washing machines and fridges", "washing-machine.svg"},
        {"We fit new exhausts and batteries", "exhaust-gases-car.svg"},
        {"Gift vouchers are available in any amount", "gift-box-1.svg"},
        {"Keep the fire doors closed at all times", "door.svg"},
        {"The first aid kit is kept behind the reception desk", "first-aid-kit.svg"},
        {"Students get ten percent off with a valid card", "badge-percent.svg"},
        {"Try our new range of vegan sandwiches", "sandwich.svg"},
        {"Send money abroad quickly and safely with our app", "money-bag-dollar.svg"},
        {"Never share your PIN with anyone", "dial-finger-1.svg"},
        {"Work out how much change you get from a pound", "coins.svg"},
        {"Your pension pot grows as you pay into it", "piggy-bank.svg"},
        {"Scammers may pretend to be calling from your bank", "hat-glasses.svg"},
        {"Loan sharks prey on people who are short of money", "supervillain.svg"},
        {"Our gas bill doubled this winter", "receipt.svg"},
        {"Put some money aside each month for the tax bill", "receipt-dollar.svg"},
        {"Council tax is due on the first of each month", "receipt-pound-sterling.svg"},
        {"A smart meter shows what your energy costs", "gauge.svg"},
        {"Pay your rent by direct debit", "banknote-arrow-down.svg"},
        {"Read the electricity meter before you switch supplier", "gauge.svg"},
        {"Your energy bill is based on how many units you use", "receipt.svg"},
        {"The electricity bill went up again", "receipt.svg"},
        {"We take deposits for custom cakes", "hand-coins.svg"},
        {"A five percent service charge is added to every bill", "receipt.svg"},
        {"The business made a loss in its first year", "performance-money-decrease.svg"},
        {"Gamblers can block betting sites on their phones", "board-game-dice-1.svg"},
        // Words of lessons that had no picture of their own, or only one that they shared with many others.
        {"Look up new words in the dictionary", "book-a.svg"},
        {"The Volga flows into the Caspian Sea", "national-park.svg"},
        {"The nature reserve is home to rare orchids", "blossom.svg"},
        {"The sea slowly erodes the soft rock", "rock.svg"},
        {"Weigh the flour on the kitchen scales", "tools-kitchen-scale.svg"},
        {"Practise your spelling every night", "spell-check.svg"},
        {"Measure the angle in degrees", "angle.svg"},
        {"A rectangle is longer than it is wide", "rectangle-horizontal.svg"},
        {"Find the grid square where the treasure is hidden", "grid-3x3.svg"},
        {"Rotate the shape clockwise", "rotate-cw.svg"},
        {"A parallelogram has two pairs of parallel sides", "diamond.svg"},
        {"Write the title in capital letters", "case-sensitive.svg"},
        {"Make a pictogram of our favourite fruits", "bar-chart.svg"},
        {"Feed the class hamster at the weekend", "hamster.svg"},
        {"Perpendicular lines meet at a right angle", "angle.svg"},
        {"A cuboid has six rectangular faces", "cuboid.svg"},
        {"Long division takes practice", "divide.svg"},
        {"The average is the total shared out equally", "chart-bell-curve.svg"},
        {"Children learn the letters of the alphabet", "case-sensitive.svg"},
        {"A triangle has three straight sides and three corners", "triangle.svg"},
        {"Our private tutoring starts in September", "teacher.svg"},
        {"Private English tuition is available for all ages", "teacher.svg"},
        {"French club runs on Wednesdays after school", "languages.svg"},
        {"Round your answer to the nearest ten", "input-numbers.svg"},
        {"The bathroom scales show your weight", "bathroom-scales.svg"},
        {"Edit your story before you copy it out", "content-paper-edit.svg"},
        {"The median is the middle number when the list is in order", "chart-bell-curve.svg"},
        {"A cylinder has two circular faces and one curved face", "cylinder.svg"},
        {"Use the abacus to count to one hundred", "abacus.svg"},
        {"Sort the shapes into a Venn diagram", "venn-diagram.svg"},
        {"Work out the length of the hypotenuse", "triangle.svg"},
        {"Use Pythagoras to find the length of the hypotenuse", "triangle-right.svg"},
        {"Use the cosine rule to find the missing side", "triangle.svg"},
        {"Measure the bearing of the church from the school", "compass.svg"},
        {"Find the value of x when y is ten", "input-numbers.svg"},
        {"Work out the surface area of the cuboid", "cuboid.svg"},
        {"Find the lowest common multiple of four and six", "multiply.svg"},
        {"Learn the number bonds to twenty", "input-numbers.svg"},
        {"Expand the brackets and collect like terms", "parentheses.svg"},
        {"Five squared is twenty five", "superscript.svg"},
        {"Write down the coordinates of the point where the lines meet", "grid-3x3.svg"},
        {"Find the next term in the sequence", "list-numbers.svg"},
        {"The gradient tells you how steep the line is", "trending-up.svg"},
        {"Where the lines cross is the solution of both equations", "physics-formula.svg"},
        {"The factors of twelve include three and four", "divide.svg"},
        {"Bisect the angle with a pair of compasses", "drafting-compass.svg"},
        {"Skip count in fives to fifty", "tally-5.svg"},
        {"Read the volume on the measuring cylinder", "beaker.svg"},
        {"Fill the measuring jug up to the line", "beaker.svg"},
        {"Draw a tree diagram for two spins of the spinner", "diagram-split-horizontal.svg"},
        {"The mode is the number that comes up most often", "chart-bell-curve.svg"},
        {"Contractions join two words with an apostrophe", "input-latin-letters.svg"},
        {"A hyphen joins two words together", "input-latin-letters.svg"},
        {"A digraph is two letters that make one sound", "input-latin-letters.svg"},
        {"Learn the past tense of these verbs", "input-latin-letters.svg"},
        {"Nursery rhymes help children hear sounds in words", "feather.svg"},
        {"Mandarin Chinese uses characters instead of letters", "languages.svg"},
        {"How do you say thank you in Japanese", "languages.svg"},
        {"Find a more exciting word for big in the thesaurus", "book-a.svg"},
        {"Cinderella lost her glass slipper at the ball", "princess.svg"},
        {"The Gingerbread Man ran away from the old woman", "cookie.svg"},
        {"Hold your pencil with a tripod grip", "pencil.svg"},
        {"Use a highlighter to mark the key words", "highlighter.svg"},
        {"Use a colon before a list", "input-latin-letters.svg"},
        {"Bowel cancer can start in the colon", "large-intestine.svg"},
        {"Form each letter starting at the top", "case-sensitive.svg"},
        {"The letter b makes the sound b as in bat", "case-sensitive.svg"},
        {"A formal letter starts with Dear Sir or Madam", "envelope.svg"},
        {"Late returns are charged at twenty pence a day", "receipt.svg"},
        {"Charging cables are sold at the till", "cable.svg"},
        {"Our mobile library visits the village every Tuesday", "shelf-books-1.svg"},
        {"The troll lived under the bridge", "troll.svg"},
        {"The dragon guarded a pile of gold", "dragon.svg"},
        {"Write a letter to a friend about your holiday", "writing-hand.svg"},
        {"Write a postcard home from your holiday", "writing-hand.svg"},
        {"Write a poem about the sea", "writing-hand.svg"},
        {"The author wrote the novel in a small cottage", "writing-hand.svg"},
        {"Give your opinion and explain why", "thinking-face.svg"},
        {"Population is the number of people who live in a place", "people-together.svg"},
        {"Drive up to the viewpoint above the valley", "national-park.svg"},
        {"This week we are learning about the Romans", "classical-building.svg"},
        {"Learning a second language is good for the brain", "languages.svg"},
        {"Free English lessons for adults at the community centre", "languages.svg"},
        {"The coach leaves the school at half past eight", "yellow-coach.svg"},
        {"Close all gates behind you", "fence.svg"},
        {"The excursion includes entry to the palace", "castle.svg"},
        {"Pork chops, two for four pounds", "meat-on-bone.svg"},
        {"Our lamb comes from the hills above the town", "meat-on-bone.svg"},
        {"Lambs are born in early spring", "ewe.svg"},
        {"The tour includes a boat trip along the river", "sailboat.svg"},
        // Common words of any topic: a verb or a setting that weighed more than the one who acts, the place
        // or the thing it goes with; two of them that shared a picture and so outweighed the subject
        // together; a sense that another topic gave them; and an order of numbers that had no picture.
        {"The beach is a short walk from the campsite", "beach-with-umbrella.svg"},
        {"A good breakfast gives you energy for the day", "bowl-with-spoon.svg"},
        {"Recycling saves energy", "recycling-symbol.svg"},
        {"Walk around the cabin on a long flight", "airplane.svg"},
        {"Ear infections are common in young children", "microbe.svg"},
        {"Count the number of legs on each insect", "lady-beetle.svg"},
        {"The wind turns the blades of the turbine", "wind-energy.svg"},
        {"The waiting room is on the first floor", "chair.svg"},
        {"Your boarding pass shows your gate and seat number", "airplane-departure.svg"},
        {"A parachute uses air resistance to slow the fall", "parachute.svg"},
        {"The beach is guarded by lifeguards in summer", "ring-buoy.svg"},
        {"We repair old watches and clocks", "watch.svg"},
        {"Crush two cloves of garlic", "garlic.svg"},
        {"Some countries need a vaccination before you travel", "syringe.svg"},
        {"Speed tells us how far something travels in a given time", "car-dashboard-speed.svg"},
        {"A bouquet makes a lovely gift", "bouquet.svg"},
        {"Apply the cream twice a day", "body-care-cream.svg"},
        {"Apply for your visa at least a month ahead", "passport-control.svg"},
        {"Swallow the tablet with water", "pills.svg"},
        {"Talk to your partner about the picture", "speaking-head.svg"},
        {"Tell the time to the nearest five minutes", "time-clock-circle.svg"},
        {"The stomach breaks down the food we eat", "stomach.svg"},
        {"Keep a food diary to see what you eat", "notes-book.svg"},
        {"The chef tastes the sauce before serving", "cook.svg"},
        {"The student revises for the exam", "study-exam-math.svg"},
        {"Put the numbers in order from smallest to largest", "ascending-order.svg"},
        {"Check in online to save time at the airport", "airplane-departure.svg"},
        {"The newsagent opens at six", "newspaper.svg"},
        {"Charge the electric toothbrush for twelve hours before first use", "toothbrush.svg"},
        {"The skeleton supports the body and protects the organs", "x-ray.svg"},
        // A form in -ing or -ed that ends a sentence is looked up whole, never by its stem.
        {"Look outside, it is raining", "cloud-with-rain.svg"},
        {"Check that the person is breathing", "lungs.svg"},
        {"Laughing releases stress", "face-with-tears-of-joy.svg"},
        {"It is normal to feel frightened", "fearful-face.svg"},
        // Words of the past and of places that had no picture, or fewer than the place a sentence is set in.
        {"The siege lasted for six months before the town surrendered", "crossed-swords.svg"},
        {"Refugees fled across the border to escape the fighting", "people-fleeing.svg"},
        {"Cholera spread through dirty drinking water", "microbe.svg"},
        {"Coal was mined in this valley for two hundred years", "miners-pick.svg"},
        {"The Spanish Armada was defeated in 1588", "crossed-swords.svg"},
        {"Put these events in order on the timeline", "timeline.svg"},
        {"Protesters marched through the streets of the capital", "raised-fist.svg"},
        {"Peasants paid their rent in grain and eggs", "sheaf-of-rice.svg"},
        {"Captain Cook mapped the coast of New Zealand", "world-map.svg"},
        {"The Battle of Hastings was fought near the coast", "crossed-swords.svg"},
        {"Our local history society meets on the first Tuesday of the month", "scroll.svg"},
        {"A drawbridge could be raised to stop enemies entering", "castle.svg"},
        {"London was bombed during the Blitz", "bomb-simple.svg"},
        {"Vikings raided villages along the coast", "crossed-swords.svg"},
        {"Alexander Graham Bell invented the telephone", "telephone.svg"},
        {"The old prison cells are dark and cold", "chains.svg"},
        {"Learn how people lived in the Iron Age at our roundhouse", "hut.svg"},
        {"The palace gardens are open from April to October", "castle.svg"},
        {"Abolitionists fought to end the slave trade", "broken-chain.svg"},
        {"The castle was built on a hill to defend the town", "castle.svg"},
        {"The NHS was founded in 1948", "hospital.svg"},
        {"On Remembrance Day we hold two minutes of silence", "poppy.svg"},
        {"A knight's armour could weigh as much as a small child", "shield.svg"},
        {"The Egyptian gallery is on the first floor", "great-pyramid-of-giza.svg"},
        {"The gardens were laid out in the eighteenth century", "house-with-garden.svg"},
        {"The pharaoh was buried in a pyramid", "great-pyramid-of-giza.svg"},
        {"The Aztecs built cities on lakes in Mexico", "great-pyramid-of-giza.svg"},
        {"Families listened to the radio in the evening", "radio.svg"},
        {"Nurses cared for wounded soldiers in field hospitals", "male-nurse.svg"},
        {"On Bonfire Night we remember the Gunpowder Plot", "fire.svg"},
        {"Our village school opened in 1872", "school.svg"},
        {"Stone Age people made tools from flint", "axe.svg"},
        {"Interview a family member about their childhood", "family-man-woman-girl-boy.svg"},
        {"From the top of the tower you can see the whole valley", "castle.svg"},
        // A continent shows its own globe, a circular walk is the walk, and a ski slope is the skier's.
        {"Asia is the largest continent on Earth", "globe-showing-asia-australia.svg"},
        {"The circular walk takes about two hours", "person-walking.svg"},
        {"The ski resort has slopes for beginners", "skier.svg"},
        // The Lake District is a national park, not a district of a town, and an earthquake drill is practice
        // for the earthquake, not the tool.
        {"The Lake District is the wettest part of England", "national-park.svg"},
        {"Earthquake drills help people stay safe", "natural-disaster-earthquake.svg"},
        // Springs are the hot ones of the ground, since the season has no plural in use.
        {"The hot springs are a short drive from town", "hot-springs.svg"},
        // A fountain outweighs the square it stands in, canoeists the river they paddle on, and a golf course
        // the sea it looks out on.
        {"The fountain in the square is lit at night", "fountain.svg"},
        {"The river is popular with canoeists", "canoe.svg"},
        {"The golf course has views of the sea", "person-golfing.svg"},
        // Summer has a sun of its own, so that beside sun cream it no longer finds the sun that wins the tie.
        {"Sun cream and a hat are a must in summer", "tube-lotion.svg"},
        // Words of the classroom and its stories: a loud noise that outweighed the thunder, the hands of a
        // clock, a feeling or a hunger that outweighed who felt it, the shell that a snail carries, a
        // hedgehog that curls up (a curl is no page), a clap, and stones that weighed less than what they
        // are like.
        {"Thunder is the loud noise after lightning", "cloud-with-lightning.svg"},
        {"The big hand on the clock points to twelve", "time-clock-hand-1.svg"},
        {"Feeling shy is normal", "flushed-face.svg"},
        {"The hungry wolf knocked on the door", "wolf.svg"},
        {"Snails carry their shells on their backs", "snail.svg"},
        {"A hedgehog curls into a ball", "hedgehog.svg"},
        {"We clap when someone does well", "clapping-hands.svg"},
        {"Stones are hard and heavy", "rock.svg"},
        // Words of nature walks and of winter that had no picture: conkers and mittens.
        {"Conkers fall from the horse chestnut tree", "chestnut.svg"},
        {"Wear warm mittens in the snow", "gloves.svg"},
        {"It is what you would have", ""},
    };
    // Mismatches don't end the loop, so a single run lists all sentences that get another picture,
    // each with its text. Every sentence has its own manager and project, made inside
    // `proposalFor`, and the order of the rows isn't meant to matter.
    for (const auto& [sentence, picture] : cases)
        EXPECT_EQ(proposalFor(sentence), picture) << sentence;
}

// Loads a sample of the pictures one after the other and follows each from its XML to its plot.
// First come the size and position, then the number and order of the commands, then the comparison
// of pixels. The later checks build on the earlier ones: the pixels mean little if the picture
// isn't at the origin, and the outlines can only be cut off as a prefix if they come first.
TEST_F(BuiltInLibraryTest, PicturesFillOneSquareAndAreOutlinedFirstThenColouredIn) {
    // Takes the files at 0, 12, 24 and so on. With 3,000 files that makes 250 pictures, the last
    // one at 2,988. Which pictures are sampled depends on the order in the archive, so adding one
    // near the front shifts the sample and may bring up a failure in a picture that was not tested
    // before.
    for (qsizetype i = 0; i < files.size(); i += SAMPLE_STRIDE) {
        // Adds the file name to each failure until the end of this round of the loop. The checks
        // below don't name the picture themselves, so without this line a failure couldn't be
        // traced to a file.
        SCOPED_TRACE(qPrintable(files[i]));
        // Kept as a local because it is needed twice: the viewer is given it to draw, and its
        // children are counted afterwards to compare with what the viewer made of them.
        const XmlElement document = QMImageLibrary::getSVGImageData(files[i])->svgXML;
        const auto viewer = std::make_shared<SVGViewer>();
        // Declared before the subscription whose callback writes to it. Locals are destroyed in
        // reverse order, so the flag is still there for as long as the subscription is.
        bool isComplete = false;
        // The listener is attached before the XML is set, so the event cannot be missed even if it
        // were sent during `setXml`. The callback holds the flag by reference. The subscription is
        // stored in a named variable so that it lasts through the frames below and not just for
        // this statement.
        const Subscription onComplete = viewer->on(SVGViewer::COMPLETE, [&] { isComplete = true; });
        viewer->setXml(document);
        // Loading has two frames in which to finish. If the viewer came to need more, the next
        // line would fail, although the picture itself might be in order.
        clock.frames(2);
        // The one check here that ends the test at once, and with it the pictures not yet visited.
        // Without a finished viewer its size and its commands would say nothing, and the failures
        // that followed would only hide the cause.
        ASSERT_TRUE(isComplete);
        // Each direct child of the document has to become exactly one stroke record. The records
        // are counted before `Plot` leaves out those without a line width, so a child that gives
        // such a record still counts. A shape inside a group would not be counted by itself, as
        // only the top level is looked at.
        EXPECT_EQ(viewer->allCommands.size(), document.children().size());
        // One unit of tolerance allows for rounding, so 799.2 passes and 798.5 fails. A quarter of
        // a pixel is the most that such a difference amounts to in the test images.
        EXPECT_NEAR(viewer->width(), SIDE, 1);
        EXPECT_NEAR(viewer->height(), SIDE, 1);
        // The Manhattan length adds the distances in x and y without their signs: an offset of
        // (0.4, -0.5) gives 0.9 and passes, while (0.6, 0.6) gives 1.2 and fails. Together with
        // the size this places the picture on the square that `pixelsOf` draws, which scales but
        // never shifts.
        EXPECT_LT(viewer->topLeft.value().manhattanLength(), 1);

        // Built from the records of the finished viewer, so the mask is made in the same
        // coordinates as the picture it is compared with.
        const Plot plot(viewer->allCommands);
        // Counts single moves, lines and curves, not records, and is therefore usually larger than
        // the number of children compared above.
        const std::size_t count = plot.commands.size();
        // Both limits are excluded, so 61 to 699 commands pass while 60 and 700 fail. The value
        // matters below as well: a share of the commands is taken from it, and with a very short
        // plot a single command would be a large part of the whole.
        EXPECT_THAT(count, testing::AllOf(testing::Gt(60U), testing::Lt(700U)));
        // The field itself serves as the condition, so this counts the commands whose flag is
        // true. The result of `count_if` is a signed number and is cast to the unsigned type that
        // `revealedBy` takes.
        const auto outlines = std::size_t(std::ranges::count_if(plot.commands, &Plot::Command::isVisible));
        // Holds when no visible command comes after an invisible one. Only then is the number of
        // visible commands also the position where colouring in begins, and the first `outlines`
        // commands are exactly the outlines. For the flags true, true, false, false it passes with
        // 2 outlines; for true, false, true it fails, and a prefix of 2 would contain a colouring
        // stroke and lack an outline.
        EXPECT_TRUE(std::ranges::is_partitioned(plot.commands, &Plot::Command::isVisible));

        // The shortest sentence's last frame comes this far into the plot.
        const QImage picture = pixelsOf(*viewer);
        // Accepts alpha from 193 upwards, which is stricter than the 128 that counts as covered in
        // the mask. Pixels at the rim that a shape only partly fills are mostly left out, so the
        // mask isn't blamed for edges that are soft in the picture itself. It captures nothing, as
        // the function pointer it is passed as requires.
        const auto isPainted = [](QRgb pixel) { return qAlpha(pixel) > 192; };
        // Multiplies before dividing, because 955 / 1000 in whole numbers would be 0. For 400
        // commands it gives 382, so the last 18 are missing from the mask, and for 61 it gives 58,
        // as the fraction is dropped. At least 95 percent of the painted pixels must be uncovered
        // by then. A picture that ends with large areas still to be coloured would fail here even
        // though its finished plot covers everything.
        EXPECT_GE(coveredShare(picture, plot.revealedBy(count * 955 / 1000), isPainted), 0.95);
        // Outline mode keeps only what is stroked.
        const auto isInk = [](QRgb pixel) { return pixel == qRgb(0, 0, 0); };
        // Asks that the outline strokes alone uncover at least half of the black pixels. The limit
        // is much lower than the one for the full plot because black can also fill whole areas,
        // which lines drawn along their edges cover only in part. If a picture had no visible
        // stroke at all, the mask would be empty and any black in the picture would make this
        // fail.
        EXPECT_GE(coveredShare(picture, plot.revealedBy(outlines), isInk), 0.5);
    }
}

} // namespace
} // namespace qm

/*
 * Checks whom the bus calls, in which order, and when it stops. Listeners add marks to one shared
 * string, and the fixture's tell() sends a word, then returns the string and empties it, so that
 * an expectation sees a single pass.
 */
#include "bus/OrvelleBus.h"

#include "support/AppTest.h"

namespace qm {
namespace {

constexpr Message<QString> MSG_WORD{"msg_word"};
constexpr Message<> MSG_OTHER{"msg_other"};

class Bus : public AppTest {
public:
    Subscription note(char mark, OrvelleBusAction action = {}) {
        return OrvelleBus::listen(
            MSG_WORD, [this, mark] { heard += mark; }, action);
    }
    QString tell(OrvelleBusAction action = {}) {
        OrvelleBus::tell(MSG_WORD, action, "word");
        return std::exchange(heard, {});
    }
    void hear(const QString& word) { heard += word; }
    void hearOther() { heard += '!'; }

    QString heard;
    Subscriptions listening;
};

TEST_F(Bus, AnEmptyFilterHearsEveryAction) {
    listening += note('a', OrvelleBusAction::ACTION_COMPLETE);
    listening += note('b');
    EXPECT_EQ(tell(OrvelleBusAction::ACTION_COMPLETE), "ab");
    EXPECT_EQ(tell(OrvelleBusAction::ACTION_ERROR), "b");
    EXPECT_EQ(tell(), "b");
}

TEST_F(Bus, APassWalksTheLiveListAndSkipsAfterARemoval) {
    Subscription once;
    once = OrvelleBus::listen(MSG_WORD, [&] {
        once.cancel();
        listening += note('c');
    });
    listening += note('a');
    listening += note('b');
    // The list starts as once, a, b. The first listener removes itself and appends c, which leaves
    // a, b, c; the walk goes on at the second place, so a is skipped and c is still heard.
    EXPECT_EQ(tell(), "bc");
    EXPECT_EQ(tell(), "abc");
}

TEST_F(Bus, ForgettingGoesByHandlerAndTakesDuplicates) {
    listening += OrvelleBus::listen(MSG_WORD, this, &Bus::hear);
    listening += OrvelleBus::listen(MSG_WORD, this, &Bus::hearOther);
    listening += OrvelleBus::listen(MSG_WORD, this, &Bus::hear);
    listening += OrvelleBus::listen(MSG_OTHER, this, &Bus::hearOther);
    EXPECT_EQ(tell(), "word!word");
    // One call takes both registrations of hear() and leaves hearOther().
    OrvelleBus::forget(MSG_WORD, this, &Bus::hear);
    EXPECT_EQ(tell(), "!");
    OrvelleBus::forget(MSG_WORD);
    EXPECT_EQ(tell(), "");
    OrvelleBus::tell(MSG_OTHER);
    EXPECT_EQ(heard, "!");
}

TEST_F(Bus, AFailureEndsThePassAndReachesTheTeller) {
    listening += OrvelleBus::listen(MSG_WORD, [] { throw std::runtime_error("broken"); });
    listening += note('a');
    EXPECT_THROW(tell(), std::runtime_error);
    // Read directly, because the exception left tell() before it could empty the string.
    EXPECT_EQ(heard, "");

    // After init() the old listeners are gone.
    OrvelleBus::init();
    EXPECT_EQ(tell(), "");
    EXPECT_EQ(OrvelleBus::generateUniqueString("id"), "id1001");
}

} // namespace
} // namespace qm

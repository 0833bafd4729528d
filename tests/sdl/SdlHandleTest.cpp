// The holder every SDL object lives in: it destroys what it holds exactly once, whichever way
// the holder lets go of it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/SdlHandle.h"

namespace {

// Each destroy call appends the value of its object here, in order. Each case clears it first, so
// the expectations see only that case's destructions.
std::vector<int> destroyed;

// Nothing is freed here: the objects are ints on the caller's stack, and recording their values
// shows which ones the Handle destroyed and in what order.
void destroy(int* object) { destroyed.push_back(*object); }

using Handle = platform::sdl::SdlHandle<int, destroy>;

TEST(SdlHandle, DestroysWhatItHoldsOnceWhicheverWayItLetsGo) {
    struct Case {
        std::string name;
        void (*use)(int& first, int& second);
        std::vector<int> expected;
    };
    // Every case starts with first = 1 and second = 2. In "is moved over", {2, 1} means b was
    // destroyed when a moved in, then a was destroyed when other left scope.
    const Case cases[] = {
        {"goes out of scope", [](int& a, int&) { Handle h(&a); }, {1}},
        {"is reset",
         [](int& a, int&) {
             Handle h(&a);
             h.reset();
             EXPECT_EQ(h.get(), nullptr);
         },
         {1}},
        {"is given a new object",
         [](int& a, int& b) {
             Handle h(&a);
             h = &b;
             EXPECT_EQ(h.get(), &b);
         },
         {1, 2}},
        {"is given the object it holds",
         [](int& a, int&) {
             Handle h(&a);
             // Assigning the pointer the handle already holds destroys nothing; the single 1 comes
             // from scope exit.
             h = &a;
         },
         {1}},
        {"is moved from",
         [](int& a, int&) {
             Handle h(&a);
             Handle other(std::move(h));
             EXPECT_EQ(h.get(), nullptr);
             EXPECT_EQ(other.get(), &a);
         },
         {1}},
        {"is moved over",
         [](int& a, int& b) {
             Handle h(&a);
             Handle other(&b);
             other = std::move(h);
             EXPECT_EQ(other.get(), &a);
         },
         {2, 1}},
        {"releases it",
         [](int& a, int&) {
             Handle h(&a);
             // release hands the pointer back without destroying it, so nothing is recorded even
             // at scope exit.
             EXPECT_EQ(h.release(), &a);
         },
         {}},
        {"holds nothing", [](int&, int&) { Handle h; }, {}},
    };
    for (const auto& c : cases) {
        destroyed.clear();
        int first = 1;
        int second = 2;
        c.use(first, second);
        EXPECT_EQ(destroyed, c.expected) << c.name;
    }
}

TEST(SdlHandle, ReadsAsTheRawPointer) {
    int object = 7;
    Handle h(&object);
    // The handle converts implicitly to its raw pointer and to bool; after release it tests false.
    int* raw = h;
    EXPECT_EQ(raw, &object);
    EXPECT_TRUE(h);
    h.release();
    EXPECT_FALSE(h);
}

}  // namespace

#include "engine/render/Texture.h"

#include <sys/resource.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/Workers.h"
#include "support/NewThreads.h"
#include "support/Testing.h"

using namespace engine;

namespace {

/// Left half red, right half blue.
Bitmap RedAndBlue(Vector2Int size) {
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.SetPixel(x, y, x < size.x / 2 ? Color::kRed : Color::kBlue);
    }
    return picture;
}

}  // namespace

// A copy at a lower density goes by steps, four to a doubling, and keeps at least as many pixels as it is asked for;
// it is made once for each step, and averaged from the whole. A small picture, a density of 1 or more and a picture
// that is not packed give the picture itself.
TEST(Texture, ACopyAtALowerDensityKeepsAtLeastThePixelsAskedFor) {
    const Ref<Texture> picture = Texture::CreatePacked(RedAndBlue({1024, 768}));
    struct Case {
        float density;
        int width, height;
    };
    for (auto [density, width, height] : {Case{0.5f, 512, 384},
                                          {0.6f, 725, 544},
                                          {0.7072f, 725, 544},
                                          {0.71f, 862, 646},
                                          {0.9f, 1024, 768},
                                          {2, 1024, 768},
                                          {0.001f, 128, 96}}) {
        SCOPED_TRACE(density);
        const Ref<Texture> copy = picture->AtDensity(density);
        EXPECT_EQ(copy->Width(), width);
        EXPECT_EQ(copy->Height(), height);
        EXPECT_EQ(copy == picture, width == 1024);
        EXPECT_EQ(picture->AtDensity(density), copy);
    }
    const Bitmap half = picture->AtDensity(0.5f)->ReadBack();
    EXPECT_EQ(half.Pixel(255, 100), Color::kRed);
    EXPECT_EQ(half.Pixel(256, 100), Color::kBlue);

    const Ref<Texture> small = Texture::CreatePacked(RedAndBlue({256, 256}));
    EXPECT_EQ(small->AtDensity(0.5f), small);
    const Ref<Texture> plain = New<Texture>(RedAndBlue({1024, 768}));
    EXPECT_EQ(plain->AtDensity(0.5f), plain);
}

// A copy at a lower density painted ahead is averaged on a background thread, its picture painted there first if need
// be, and holds the same pixels as one averaged as it is first needed.
TEST(Texture, ACopyAtALowerDensityPaintedAheadIsAveragedElsewhereToTheSamePixels) {
    const Vector2Int size(1000, 700);
    Bitmap speckled(size.x, size.y);
    for (size_t at = 0; at < speckled.bytes.size(); ++at) speckled.bytes[at] = uint8_t(at * 2654435761u >> 24);
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> paintings = 0;
    std::atomic<bool> elsewhere = false;
    const Ref<Texture> picture = Texture::CreatePacked(
        size,
        [&] {
            ++paintings;
            elsewhere = std::this_thread::get_id() != main;
            return speckled;
        },
        false, true);
    const Ref<Texture> copy = picture->AtDensity(0.6f);
    ASSERT_NE(copy, picture);
    EXPECT_EQ(Texture::PaintAhead({copy, copy}), std::vector<Ref<Texture>>{});
    Workers::FinishBackground();
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(elsewhere);
    const Bitmap expected = Texture::CreatePacked(speckled)->AtDensity(0.6f)->ReadBack();
    EXPECT_EQ(copy->ReadBack().bytes, expected.bytes);
    EXPECT_EQ(paintings, 1);
}

// The pictures that wait for their painting and may be painted on any thread are painted together, each once, and
// only those: one that needs the main thread, one that is large, and one already painted are left as they are. A
// painting that fails fails again when the picture is read.
TEST(Texture, PicturesPaintedTogetherArePaintedOnceAndOnlyThoseThatMayBe) {
    std::atomic<int> paintings[6] = {};
    const auto painting = [&](int which, Vector2Int size, bool fails = false) {
        return [&, which, size, fails] {
            ++paintings[which];
            if (fails) throw FormatError("A picture that cannot be painted");
            return RedAndBlue(size);
        };
    };
    const Vector2Int small(64, 32);
    const Vector2Int large(1024, 512);
    const std::vector<Ref<Texture>> pictures{
        Texture::CreatePacked(small, painting(0, small), false, true),
        Texture::CreatePacked(small, painting(1, small), false, true),
        Texture::CreatePacked(small, painting(2, small), false, false),  // a model's, say
        Texture::CreatePacked(large, painting(3, large), false, true),
        Texture::CreatePacked(small, painting(4, small, /*fails=*/true), false, true),
        Texture::CreatePacked(small, painting(5, small), false, true),
    };
    EXPECT_EQ(pictures[5]->ReadBack().Pixel(0, 0), Color::kRed);
    std::vector<Texture*> asked;
    for (int time = 0; time < 2; ++time) {
        for (const Ref<Texture>& picture : pictures) asked.push_back(picture.Get());
    }
    Texture::PaintTogether(asked);
    for (int which : {0, 1, 4, 5}) EXPECT_EQ(paintings[which], 1) << which;
    for (int which : {2, 3}) EXPECT_EQ(paintings[which], 0) << which;
    Texture::PaintTogether(asked);
    const Bitmap painted = pictures[1]->ReadBack();
    EXPECT_EQ(painted.Pixel(0, 0), Color::kRed);
    EXPECT_EQ(painted.Pixel(63, 0), Color::kBlue);
    EXPECT_EQ(paintings[1], 1);
    EXPECT_THROW(pictures[4]->ReadBack(), FormatError);
    EXPECT_EQ(paintings[4], 1);
    EXPECT_EQ(pictures[2]->ReadBack().Pixel(0, 0), Color::kRed);
    EXPECT_EQ(paintings[2], 1);
}

// A list in which a single picture still waits, as the last few of a screen's pictures painted ahead a few a frame may
// leave, has that one painted too, not left to its first draw.
TEST(Texture, ALoneWaitingPictureIsPaintedTogetherToo) {
    std::atomic<int> paintings = 0;
    const Vector2Int small(64, 32);
    const Ref<Texture> painted = Texture::CreatePacked(small, [&] { return RedAndBlue(small); }, false, true);
    const Ref<Texture> alone = Texture::CreatePacked(
        small,
        [&] {
            ++paintings;
            return RedAndBlue(small);
        },
        false, true);
    painted->ReadBack();
    Texture::PaintTogether({painted.Get(), alone.Get()});
    EXPECT_EQ(paintings, 1);
    EXPECT_FALSE(alone->WaitsForPainting());
    EXPECT_EQ(alone->ReadBack().Pixel(63, 0), Color::kBlue);
    EXPECT_EQ(paintings, 1);
}

// Pictures painted ahead are painted on a background thread, each once, large ones and those begun on the main thread
// included: the part of a picture that only the main thread may do runs there, before the rest, for so many pictures
// a call, and one whose beginning says that it is not ready is asked again. One that only the main thread may paint is
// left to its first read, and one already painted is not painted again.
TEST(Texture, PicturesPaintedAheadArePaintedElsewhereOnceEach) {
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> paintings[5] = {};
    std::atomic<bool> elsewhere[5] = {};
    std::thread::id begunOn;
    int asksOfTheUnready = 0;
    const Vector2Int small(64, 32);
    const Vector2Int large(1024, 512);
    const auto painting = [&](int which, Vector2Int size) {
        return [&, which, size] {
            ++paintings[which];
            elsewhere[which] = std::this_thread::get_id() != main;
            return RedAndBlue(size);
        };
    };
    const std::vector<Ref<Texture>> pictures{
        Texture::CreatePacked(large, painting(0, large), false, true),
        Texture::CreatePacked(small, painting(1, small), false, false,
                              [&] {
                                  begunOn = std::this_thread::get_id();
                                  return true;
                              }),
        Texture::CreatePacked(small, painting(2, small), false, false),  // needs the main thread throughout
        Texture::CreatePacked(small, painting(3, small), false, true),
        Texture::CreatePacked(small, painting(4, small), false, false, [&] { return ++asksOfTheUnready == 2; }),
    };
    EXPECT_EQ(pictures[3]->ReadBack().Pixel(0, 0), Color::kRed);
    std::vector<Ref<Texture>> asked = pictures;
    asked.insert(asked.end(), pictures.begin(), pictures.end());
    const std::vector<Ref<Texture>> later = Texture::PaintAhead(asked, /*mostBegun=*/1);
    EXPECT_EQ(later, (std::vector{pictures[4]})) << "the second to begin waits for the next call";
    EXPECT_EQ(asksOfTheUnready, 0);
    EXPECT_EQ(Texture::PaintAhead(later), later) << "not ready";
    EXPECT_EQ(Texture::PaintAhead(later), std::vector<Ref<Texture>>{});
    EXPECT_EQ(asksOfTheUnready, 2);
    Workers::FinishBackground();
    EXPECT_EQ(begunOn, main);
    for (int which : {0, 1, 4}) {
        EXPECT_FALSE(pictures[which]->IsUnpainted()) << which;
        EXPECT_EQ(paintings[which], 1) << which;
        EXPECT_TRUE(elsewhere[which]) << which;
    }
    EXPECT_TRUE(pictures[2]->IsUnpainted());
    EXPECT_EQ(paintings[2], 0);
    EXPECT_EQ(paintings[3], 1);
    const Bitmap painted = pictures[0]->ReadBack();
    EXPECT_EQ(painted.Pixel(0, 0), Color::kRed);
    EXPECT_EQ(painted.Pixel(1023, 0), Color::kBlue);
    EXPECT_EQ(paintings[0], 1);
    EXPECT_EQ(pictures[2]->ReadBack().Pixel(0, 0), Color::kRed);
    EXPECT_FALSE(elsewhere[2]);
}

// Painting ahead is work ahead of a need, which yields the cores to the frames: a picture painted ahead as it is made
// paints at a lower priority than the thread that made it, and so do the workers among which it splits its rows.
TEST(Texture, PicturesPaintedAheadAsTheyAreMadeYieldToTheFrames) {
    const int own = getpriority(PRIO_PROCESS, 0);
    std::mutex reading;
    std::vector<int> priorities;
    const auto paint = [&] {
        Workers::ForEach(4, [&](size_t) {
            const std::scoped_lock lock(reading);
            priorities.push_back(getpriority(PRIO_PROCESS, 0));
        });
        return RedAndBlue({8, 8});
    };
    const Ref<Texture> picture = Texture::CreatePacked({8, 8}, paint, /*ahead=*/true);
    Texture::FinishPaintingAhead();
    EXPECT_FALSE(picture->IsUnpainted());
    ASSERT_EQ(priorities.size(), 4u);
    for (const int priority : priorities) EXPECT_GT(priority, own);
}

// What PaintAhead is given paints one picture at a time, also across calls: a picture asked for in a later frame waits
// for the one still painting rather than taking a core of its own beside it, and is handed to the thread already at
// work, which starts none: a thread started may take the core of the game's thread for a while.
TEST(Texture, PicturesPaintedAheadInLaterCallsWaitForThoseBefore) {
    std::atomic<int> painting = 0;
    std::atomic<int> most = 0;
    std::atomic<bool> secondAsked = false;
    const auto paint = [&](bool first) {
        return [&, first] {
            const int now = ++painting;
            most = std::max(most.load(), now);
            if (first) {
                while (!secondAsked) std::this_thread::yield();
                std::this_thread::sleep_for(std::chrono::milliseconds(100));  // for the second to begin beside it
            }
            --painting;
            return RedAndBlue({8, 8});
        };
    };
    const Ref<Texture> first = Texture::CreatePacked({8, 8}, paint(true), false, true);
    const Ref<Texture> second = Texture::CreatePacked({8, 8}, paint(false), false, true);
    EXPECT_TRUE(Texture::PaintAhead({first}).empty());
    while (painting == 0) std::this_thread::yield();
    NewThreads started;
    EXPECT_TRUE(Texture::PaintAhead({second}).empty());
    EXPECT_EQ(started.Count(), 0u);
    secondAsked = true;
    Workers::FinishBackground();
    EXPECT_FALSE(first->IsUnpainted());
    EXPECT_FALSE(second->IsUnpainted());
    EXPECT_EQ(most, 1);
}

// A picture painted ahead reads what ends with the process, as the work cache's folder, so the game waits for every
// such painting as it quits, and none goes on past that: also one that still waits for its turn to be painted.
TEST(Texture, TheGameQuitsOnceThePicturesPaintedAheadArePainted) {
    std::atomic<int> painted = 0;
    const auto slowly = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ++painted;
        return RedAndBlue({8, 8});
    };
    std::vector<Ref<Texture>> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back(Texture::CreatePacked({8, 8}, slowly, /*ahead=*/true));
    EXPECT_EQ(painted, 0);
    Application::Quitting()();
    EXPECT_EQ(painted, 3);
    for (const Ref<Texture>& picture : pictures) EXPECT_FALSE(picture->IsUnpainted());
}

// A picture that a screen to come needs, loaded while another screen's frames are drawn, is painted as those given to
// PaintAhead are: in turn with them, not beside them, and its rows all on its painting's thread, where a drawing split
// among the workers would take a core from each of the driver's threads that fill the frame in.
TEST(Texture, APictureLoadedToBePaintedInTurnWaitsForThoseAheadAndPaintsOnItsThreadAlone) {
    std::atomic<int> painting = 0;
    std::atomic<int> most = 0;
    std::atomic<bool> drawingMade = false;
    const auto counted = [&] { most = std::max(most.load(), ++painting); };
    const Ref<Texture> first = Texture::CreatePacked(
        {8, 8},
        [&] {
            counted();
            while (!drawingMade) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));  // for the drawing to begin beside it
            --painting;
            return RedAndBlue({8, 8});
        },
        false, true);
    EXPECT_TRUE(Texture::PaintAhead({first}).empty());

    std::mutex reading;
    std::set<std::thread::id> threads;
    const auto drawing = [&] {
        counted();
        Workers::ForEach(32, [&](size_t) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::scoped_lock lock(reading);
            threads.insert(std::this_thread::get_id());
        });
        --painting;
        return RedAndBlue({8, 8});
    };
    Ref<Texture> drawn;
    {
        const Texture::PaintedInTurn inTurn;
        drawn = Texture::CreatePacked({8, 8}, drawing, /*ahead=*/true);
    }
    drawingMade = true;
    Texture::FinishPaintingAhead();
    Workers::WaitForBackground();
    EXPECT_FALSE(first->IsUnpainted());
    EXPECT_FALSE(drawn->IsUnpainted());
    EXPECT_EQ(most, 1);
    EXPECT_EQ(threads.size(), 1u);
}

// A reader that needs a picture still waiting for its turn is not held behind those ahead of it, which may wait for
// that very reader: it paints the picture itself at once, and the turn then finds it painted and paints it no more.
TEST(Texture, APictureWaitingForItsTurnIsPaintedAtOnceByAReaderThatNeedsIt) {
    std::atomic<bool> gateBegun = false;
    std::atomic<bool> gateOpen = false;
    const Ref<Texture> gate = Texture::CreatePacked(
        {8, 8},
        [&] {
            gateBegun = true;
            gateBegun.notify_all();
            gateOpen.wait(false);
            return RedAndBlue({8, 8});
        },
        false, true);
    EXPECT_TRUE(Texture::PaintAhead({gate}).empty());
    gateBegun.wait(false);

    std::atomic<int> paintings = 0;
    std::thread::id paintedOn;
    Ref<Texture> drawn;
    {
        const Texture::PaintedInTurn inTurn;
        drawn = Texture::CreatePacked(
            {8, 8},
            [&] {
                ++paintings;
                paintedOn = std::this_thread::get_id();
                return RedAndBlue({8, 8});
            },
            /*ahead=*/true);
    }
    const Bitmap read = drawn->ReadBack();
    EXPECT_EQ(read.Pixel(0, 0), Color::kRed);
    EXPECT_EQ(read.Pixel(7, 0), Color::kBlue);
    EXPECT_EQ(paintedOn, std::this_thread::get_id());
    EXPECT_TRUE(gate->IsUnpainted());

    gateOpen = true;
    gateOpen.notify_all();
    Texture::FinishPaintingAhead();
    Workers::WaitForBackground();
    EXPECT_FALSE(gate->IsUnpainted());
    EXPECT_FALSE(drawn->IsUnpainted());
    EXPECT_EQ(paintings, 1);
}

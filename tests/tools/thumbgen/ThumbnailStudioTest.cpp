#include "tools/thumbgen/ThumbnailStudio.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color32;

TEST(ThumbnailStudioTest, ScalingDownWeighsColoursByAlphaSoTheBackgroundDoesNotBleedIn) {
    Render::Image picture(4, 2);
    // Left block: one opaque red pixel among transparent green ones. Right block: opaque blue and white.
    picture.Set(0, 0, Color32(255, 0, 0, 255));
    picture.Set(1, 0, Color32(0, 255, 0, 0));
    picture.Set(0, 1, Color32(0, 255, 0, 0));
    picture.Set(1, 1, Color32(0, 255, 0, 0));
    picture.Set(2, 0, Color32(0, 0, 255, 255));
    picture.Set(3, 0, Color32(0, 0, 255, 255));
    picture.Set(2, 1, Color32(255, 255, 255, 255));
    picture.Set(3, 1, Color32(255, 255, 255, 255));
    const Render::Image small = ThumbGen::ThumbnailStudio::ScaleDown(picture, 2);
    ASSERT_EQ(small.Width(), 2);
    ASSERT_EQ(small.Height(), 1);
    const Color32 edge = small.At(0, 0);
    EXPECT_EQ(edge.r, 255);
    EXPECT_EQ(edge.g, 0);
    EXPECT_EQ(edge.a, 64);
    const Color32 inside = small.At(1, 0);
    EXPECT_EQ(inside.r, 128);
    EXPECT_EQ(inside.g, 128);
    EXPECT_EQ(inside.b, 255);
    EXPECT_EQ(inside.a, 255);
    // Wholly transparent stays transparent, and a factor of one changes nothing.
    EXPECT_EQ(ThumbGen::ThumbnailStudio::ScaleDown(Render::Image(2, 2), 2).At(0, 0).a, 0);
    EXPECT_EQ(ThumbGen::ThumbnailStudio::ScaleDown(picture, 1).At(1, 0).a, 0);
}

}  // namespace

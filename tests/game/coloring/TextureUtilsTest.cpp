/*
 * Checks that the picture in a camera's render target is returned as a texture and written to disk
 * as the same PNG. The fixture sets up a camera with a flat background and a 4 x 2 target; the
 * tests call the saver and compare the file with the returned texture or with known pixel values.
 */
#include "game/coloring/TextureUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture2D.h"
#include "tests/support/EngineTest.h"

namespace {

class TextureUtilsTest : public TestSupport::EngineTest {
protected:
    TextureUtilsTest() {
        camera = Engine::GameObject::Create("RenderCamera")->AddComponent<Engine::Camera>();
        // No object is in view, so the picture is the plain background: 0.2, 0.6 and 0.4 times 255
        // give the (51, 153, 102) expected below.
        camera->SetBackgroundColor(Engine::Color(0.2f, 0.6f, 0.4f, 1.0f));
        camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(4, 2));
    }
    static std::filesystem::path DataFile(const std::string& name) {
        return Engine::Application::PersistentDataPath() / name;
    }
    static Engine::Texture2D ReadPng(const std::filesystem::path& path) {
        auto bytes = Base::Files::ReadAll(path);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one. A failed read is recorded and an empty texture
        // handed back.
        EXPECT_TRUE(bytes) << path;
        if (!bytes)
            return Engine::Texture2D();
        auto decoded = Engine::Texture2D::Decode(*bytes);
        EXPECT_TRUE(decoded) << path;
        return decoded.ValueOr(Engine::Texture2D());
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(TextureUtilsTest, ThePictureOfTheCameraGoesToAPngInTheDataDirectory) {
    auto texture = TextureUtils::SaveRenderTrxtureToPNGPlatformSavePath(camera, "Thumbs/Tmb_Duck_C");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    const Engine::Texture2D saved = ReadPng(DataFile("Thumbs/Tmb_Duck_C.png"));
    ASSERT_EQ(saved.Width(), 4);
    ASSERT_EQ(saved.Height(), 2);
    EXPECT_EQ(saved.At(3, 1), Engine::Color32(51, 153, 102, 255));
    EXPECT_TRUE(std::equal(saved.Pixels().begin(), saved.Pixels().end(), texture->Pixels().begin()));
}

TEST_F(TextureUtilsTest, WithoutSaturationEachPixelKeepsItsValueAsGrey) {
    // Grey is the largest channel: 0.6 x 255 = 153, where the mean of the three would be 102. The
    // half-transparent background also shows that the result comes out opaque.
    camera->SetBackgroundColor(Engine::Color(0.2f, 0.6f, 0.4f, 0.5f));
    auto texture = TextureUtils::SaveRenderTextureToPNG(camera, DataFile("grey.png"), true);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->At(0, 0), Engine::Color32(153, 153, 153, 255));
    EXPECT_EQ(ReadPng(DataFile("grey.png")).At(2, 1), Engine::Color32(153, 153, 153, 255));
}

TEST_F(TextureUtilsTest, AnOlderLongerFileIsReplacedWhole) {
    ASSERT_TRUE(Base::Files::CreateDirectories(Engine::Application::PersistentDataPath()));
    // Far longer than the PNG of a 4 x 2 picture, so any tail of the old contents would show up in
    // the byte comparison.
    ASSERT_TRUE(Base::Files::WriteAtomic(DataFile("Tmb_Old.png"), std::string(20000, 'x')));
    auto texture = TextureUtils::SaveRenderTrxtureToPNGPlatformSavePath(camera, "Tmb_Old");
    ASSERT_TRUE(texture);
    auto bytes = Base::Files::ReadAll(DataFile("Tmb_Old.png"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, texture->EncodePng());
}

TEST_F(TextureUtilsTest, NoPictureWithoutATargetOrForANameThatLeavesTheDataDirectory) {
    camera->SetTargetTexture(nullptr);
    EXPECT_FALSE(TextureUtils::SaveRenderTrxtureToPNGPlatformSavePath(camera, "Tmb_None"));
    EXPECT_TRUE(log.Contains("Failed save renderTexture to PNG : renderCamera.targetTexture == null"));
    EXPECT_FALSE(Base::Files::Exists(DataFile("Tmb_None.png")));

    // With a target in place again, the refusals below must come from the name. The last name
    // starts inside the data directory, but its second .. climbs out of it.
    camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(2, 2));
    for (const char* name : {"", "../Escaped", "/tmp/Absolute", "Thumbs/../../Escaped"}) {
        EXPECT_FALSE(TextureUtils::SaveRenderTrxtureToPNGPlatformSavePath(camera, name)) << name;
    }
    EXPECT_FALSE(Base::Files::Exists(dataDir.Path() / "Escaped.png"));
}

}  // namespace

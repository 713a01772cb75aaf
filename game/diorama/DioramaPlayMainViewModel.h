#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/ColoringObjectGameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/Subscription.h"
#include "platform/mvvm/ViewModelBase.h"
#include "platform/mvvm/views/VisibilityNotification.h"

class VoxelDioramaWorld;
namespace Admin {
class AdminMessage;
}
namespace Engine {
class Camera;
}
namespace Content::GameData {
class DioramaGameData;
}
namespace Content::Service {
class AudioService;
class GameDataService;
}  // namespace Content::Service

namespace Content::DioramaPlay {

class DioramaPlayViewModel;

/// The view model behind the diorama's main view: the diorama's name term, the count of confirmed objects
/// over all objects and the back button's visibility; what a tap on an object cell does; turning a
/// confirmed completion notice into a `Completed` object, saving, playing the object's completion event and,
/// for the diorama's last object, handing over to the diorama's completion; the tutorial rules of the
/// tutorial diorama; and the developer panel's diorama commands. Made once by the play controller, which
/// points it at each visit with `SetTarget`. Main thread only.
class DioramaPlayMainViewModel : public Mvvm::ViewModelBase {
public:
    using ColoringCompleteState = GameData::ColoringObjectGameData::ColoringCompleteState;
    using ColoringObjectPtr = std::shared_ptr<GameData::ColoringObjectGameData>;

    /// The pause between an object's completion event and what follows it.
    static constexpr double AfterCompleteEventSeconds = 0.5;

    /// With a messenger, the view model hears the developer panel's "Admin" channel.
    DioramaPlayMainViewModel(DioramaPlayViewModel* parentDioramaPlayViewModel, Mvvm::Messenger* messenger);
    ~DioramaPlayMainViewModel() override;

    /// Points the view model at a visit: the diorama's texts, its notices, the complete-state-only event
    /// (played when the diorama is completed, else only initialised) and the tutorial rules.
    void SetTarget(std::shared_ptr<GameData::DioramaGameData> dioramaGameData, ::VoxelDioramaWorld* world);
    /// A cell's tap: confirms a waiting notice, ignores a closed object, else opens the colouring screen.
    void ProcessColoringObjectSelectPlay(const ColoringObjectPtr& coloringObjectGameData);
    /// A notice's confirmation: the object becomes `Completed` with its completion event.
    void CompleteNoticeColoringTargetObject(std::int32_t coloringObjectId);
    /// Sets the object's state, saves, updates the notices, cells and count, and starts the completion
    /// routine on the game client. Nothing when the world holds no object of the object's name.
    void CompleteNoticeColoringTargetObject(std::int32_t coloringObjectId,
                                            ColoringCompleteState completeState, bool skipCompleteEvent);
    void UpdateColoringObjectCountText();
    /// The object's completion event (unless skipped), its new look, then after 0.5 s either the diorama's
    /// completion (once per visit) or the notices shown again. Runs guarded by the world it started in.
    Engine::Routine ProcessPlayColoringObjectCompleteEvent(Engine::Ref<Engine::GameObject> dioramaObject,
                                                           ColoringObjectPtr coloringObjectGameData,
                                                           bool coloringComplete, bool skipCompleteEvent);
    void OnBackCommand();
    void PlayBGM();
    void OnMessageAdminSubs(const Admin::AdminMessage& message);

    std::int32_t ColoringObjectCount() const;
    std::int32_t CompletedColoringObjectCount() const;
    ColoringObjectPtr GetColoringObjectGameDataByIndex(std::int32_t index) const;
    /// The diorama object the world registered under the name, or null.
    Engine::GameObject* GetColoringTargetObject(const std::string& objectName) const;
    Engine::Camera* GetDioramaControlCamera() const;

    const std::shared_ptr<GameData::DioramaGameData>& DioramaGameData() const { return dioramaGameData; }
    void SetDioramaGameData(std::shared_ptr<GameData::DioramaGameData> value) {
        dioramaGameData = std::move(value);
    }
    ::VoxelDioramaWorld* TargetVoxelDioramaWorld() const { return targetVoxelDioramaWorld.Get(); }
    const std::string& DioramaNameStringTableId() const { return dioramaNameStringTableId; }
    void SetDioramaNameStringTableId(std::string value) {
        Set(dioramaNameStringTableId, std::move(value), "DioramaNameStringTableId");
    }
    const std::string& ColoringObjectCountText() const { return coloringObjectCountText; }
    void SetColoringObjectCountText(std::string value) {
        Set(coloringObjectCountText, std::move(value), "ColoringObjectCountText");
    }
    bool BackBtnVisible() const { return backBtnVisible; }
    void SetBackBtnVisible(bool value) { Set(backBtnVisible, value, "BackBtnVisible"); }

    Mvvm::SimpleCommand<>& BackCommand() { return backCommand; }
    Mvvm::SimpleCommand<ColoringObjectPtr>& ColoringObjectClickCommand() {
        return coloringObjectClickCommand;
    }
    Mvvm::SimpleCommand<std::int32_t>& CompleteFirstColoringCommand() { return completeFirstColoringCommand; }
    Mvvm::InteractionRequest<>& CompleteNoticeInitializeRequest() { return completeNoticeInitializeRequest; }
    Mvvm::InteractionRequest<Engine::Ref<Engine::GameObject>>& CompleteNoticeRemoveRequest() {
        return completeNoticeRemoveRequest;
    }
    Mvvm::InteractionRequest<Mvvm::VisibilityNotification>& CompleteNoticeShowOrHideRequest() {
        return completeNoticeShowOrHideRequest;
    }
    Mvvm::InteractionRequest<GameData::ColoringObjectGameData>& RefreshDioramaObjectCellRequest() {
        return refreshDioramaObjectCellRequest;
    }
    Mvvm::InteractionRequest<GameData::ColoringObjectGameData>& ShowTutorialFingerRequest() {
        return showTutorialFingerRequest;
    }

protected:
    void OnDispose() override;

private:
    /// The tutorial has ended: flag, back button, funnel event, save.
    void EndTutorial(bool reportFunnel);
    void SaveGame() const;
    /// The admin commands' bulk state change of every object of the diorama.
    void SetEveryObjectProgress(std::int32_t percent);

    std::shared_ptr<Service::GameDataService> gameDataService;
    DioramaPlayViewModel* parentDioramaPlayViewModel;
    std::shared_ptr<Service::AudioService> audioService;
    std::shared_ptr<GameData::DioramaGameData> dioramaGameData;
    Engine::Ref<::VoxelDioramaWorld> targetVoxelDioramaWorld;
    std::string dioramaNameStringTableId;
    std::string coloringObjectCountText;
    Mvvm::SimpleCommand<> backCommand;
    bool backBtnVisible = false;
    Mvvm::SimpleCommand<ColoringObjectPtr> coloringObjectClickCommand;
    Mvvm::InteractionRequest<> completeNoticeInitializeRequest;
    Mvvm::SimpleCommand<std::int32_t> completeFirstColoringCommand;
    Mvvm::InteractionRequest<Engine::Ref<Engine::GameObject>> completeNoticeRemoveRequest;
    Mvvm::InteractionRequest<Mvvm::VisibilityNotification> completeNoticeShowOrHideRequest;
    Mvvm::InteractionRequest<GameData::ColoringObjectGameData> refreshDioramaObjectCellRequest;
    Mvvm::InteractionRequest<GameData::ColoringObjectGameData> showTutorialFingerRequest;
    Mvvm::Subscription adminSubs;

    /// Set once a completion routine of this visit has handed the diorama's completion over, so that
    /// overlapping object completions start it only once.
    bool dioramaCompleteHandedOver_ = false;
};

}  // namespace Content::DioramaPlay

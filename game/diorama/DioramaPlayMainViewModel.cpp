#include "game/diorama/DioramaPlayMainViewModel.h"

#include <string>
#include <utility>
#include <vector>

#include "game/coloring/ColoringGameState.h"
#include "game/core/AudioService.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/utils/StringUtils.h"
#include "game/data/DioramaGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/TagManagerTable.h"
#include "game/data/TutorialGameData.h"
#include "game/devpanel/AdminMessage.h"
#include "game/diorama/DioramaEventSystem.h"
#include "game/diorama/DioramaPlayViewModel.h"
#include "game/diorama/VoxelDioramaWorld.h"
#include "game/lobby/LobbyGameState.h"
#include "game/services/AnalyticsManager.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/LogManager.h"

namespace Content::DioramaPlay {
namespace {

using ObjectLockType = TagManager::Table::Tag::ObjectLockType;
using GameData::TutorialGameData;

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<DioramaPlayMainViewModel>();
}

Engine::Ref<Analytics::AnalyticsManager> Analytics() {
    return Analytics::AnalyticsManager::Instance();
}

GameFramework::FSM::FiniteStateMachine* Machine() {
    auto client = Game::BrimlowGameClient::Instance();
    return client ? client->StateMachine() : nullptr;
}

}  // namespace

DioramaPlayMainViewModel::DioramaPlayMainViewModel(DioramaPlayViewModel* parent, Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      parentDioramaPlayViewModel(parent),
      backCommand([this] { OnBackCommand(); }),
      coloringObjectClickCommand(
          [this](const ColoringObjectPtr& object) { ProcessColoringObjectSelectPlay(object); }),
      completeFirstColoringCommand(
          [this](const std::int32_t& id) { CompleteNoticeColoringTargetObject(id); }) {
    auto& context = Mvvm::ApplicationContext::GetApplicationContext();
    gameDataService = context.GetService<Service::GameDataService>();
    audioService = context.GetService<Service::AudioService>();
    if (messenger) {
        adminSubs = messenger->Subscribe<Admin::AdminMessage>(
            Admin::AdminMessage::Channel,
            [this](const Admin::AdminMessage& message) { OnMessageAdminSubs(message); });
    }
}

DioramaPlayMainViewModel::~DioramaPlayMainViewModel() = default;

void DioramaPlayMainViewModel::OnDispose() {
    adminSubs.Dispose();
}

void DioramaPlayMainViewModel::SetTarget(std::shared_ptr<GameData::DioramaGameData> diorama,
                                         ::VoxelDioramaWorld* world) {
    dioramaGameData = std::move(diorama);
    targetVoxelDioramaWorld = world;
    dioramaCompleteHandedOver_ = false;
    if (!dioramaGameData)
        return;
    SetDioramaNameStringTableId(dioramaGameData->NameStringId());
    UpdateColoringObjectCountText();
    completeNoticeInitializeRequest.Raise();

    if (world) {
        if (gameDataService && gameDataService->IsDioramaCompleted(dioramaGameData->Id()))
            world->PlayDioramaCompleteStateOnlyEvent();
        else if (DioramaEventSystem* events = world->EventSystem.Get())
            events->InitializeDioramaCompleteStateOnlyEvent(world);
    }

    auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
    if (tutorial && !tutorial->TutorialCompleted() &&
        dioramaGameData->Id() == TutorialGameData::TutorialTargetDioramaId) {
        auto target =
            gameDataService->GetColoringObjectGameData(TutorialGameData::TutorialTargetColoringObjectId);
        if (!target) {
            // Without its object the tutorial could never end and would hold the player here for good.
            Log().Error("The tutorial object " +
                        std::to_string(TutorialGameData::TutorialTargetColoringObjectId) +
                        " is missing; the tutorial is treated as completed");
            EndTutorial(false);
        } else if (target->CurrColoringCompleteState() == ColoringCompleteState::Completed) {
            EndTutorial(true);
        } else {
            if (target->CurrColoringCompleteState() == ColoringCompleteState::NotCompleted) {
                if (auto analytics = Analytics())
                    analytics->Funnel_Event_Tuto03_DioScn_TutoStart();
            }
            showTutorialFingerRequest.Raise(target);
        }
    }
    SetBackBtnVisible(tutorial && tutorial->TutorialCompleted());
}

void DioramaPlayMainViewModel::EndTutorial(bool reportFunnel) {
    auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
    if (!tutorial)
        return;
    tutorial->SetTutorialCompleted(true);
    SetBackBtnVisible(true);
    if (reportFunnel) {
        if (auto analytics = Analytics())
            analytics->Funnel_Event_Tuto10_DioScn_TutoEnd();
    }
    SaveGame();
}

void DioramaPlayMainViewModel::SaveGame() const {
    if (auto client = Game::BrimlowGameClient::Instance())
        client->SaveGame();
}

void DioramaPlayMainViewModel::UpdateColoringObjectCountText() {
    std::string& text = StringUtils::StrBuilder();
    text += std::to_string(CompletedColoringObjectCount());
    text += "/";
    text += std::to_string(ColoringObjectCount());
    SetColoringObjectCountText(text);
}

void DioramaPlayMainViewModel::ProcessColoringObjectSelectPlay(const ColoringObjectPtr& object) {
    if (!object)
        return;
    if (object->CurrColoringCompleteState() == ColoringCompleteState::FirstCompleteNotice) {
        completeFirstColoringCommand.Execute(object->Id());
        return;
    }
    switch (object->ObjectLockType()) {
        case ObjectLockType::Share:
        case ObjectLockType::Time:
        case ObjectLockType::Hidden:
            return;
        case ObjectLockType::Free:
        case ObjectLockType::Ads_Inter: {
            auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
            if (tutorial && !tutorial->TutorialCompleted()) {
                if (auto analytics = Analytics())
                    analytics->Funnel_Event_Tuto04_DioScn_ObjSelect();
            }
            break;
        }
        case ObjectLockType::Ads_Reward:
        case ObjectLockType::Open_A:
        case ObjectLockType::Open_B:
            break;
    }
    GameFramework::FSM::FiniteStateMachine* machine = Machine();
    if (!machine)
        return;
    machine->GetState<GameState::ColoringGameState>()->SetColoringTarget(object, false);
    machine->SetNextState<GameState::ColoringGameState>(true, false);
}

void DioramaPlayMainViewModel::CompleteNoticeColoringTargetObject(std::int32_t id) {
    auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
    if (tutorial && !tutorial->TutorialCompleted()) {
        if (auto analytics = Analytics())
            analytics->Funnel_Event_Tuto09_DioScn_NoticeSelect();
    }
    CompleteNoticeColoringTargetObject(id, ColoringCompleteState::Completed, false);
    if (id != TutorialGameData::TutorialTargetColoringObjectId || !tutorial || tutorial->TutorialCompleted())
        return;
    auto object = gameDataService->GetColoringObjectGameData(id);
    if (object && object->CurrColoringCompleteState() == ColoringCompleteState::Completed)
        EndTutorial(true);
}

void DioramaPlayMainViewModel::CompleteNoticeColoringTargetObject(std::int32_t id,
                                                                  ColoringCompleteState completeState,
                                                                  bool skipCompleteEvent) {
    auto object = gameDataService ? gameDataService->GetColoringObjectGameData(id) : nullptr;
    if (!object)
        return;
    Engine::GameObject* dioramaObject = GetColoringTargetObject(object->ObjectTemplateName());
    if (!dioramaObject)
        return;
    object->SetComplteNotice(completeState);
    SaveGame();
    completeNoticeRemoveRequest.Raise(std::make_shared<Engine::Ref<Engine::GameObject>>(dioramaObject));
    completeNoticeShowOrHideRequest.Raise(std::make_shared<Mvvm::VisibilityNotification>(false));
    refreshDioramaObjectCellRequest.Raise(object);
    UpdateColoringObjectCountText();

    auto client = Game::BrimlowGameClient::Instance();
    if (!client)
        return;
    const bool completed = completeState == ColoringCompleteState::Completed;
    // On the game client, whatever the views do; guarded by the world, so that once the scene is unloaded no
    // step of it runs against the world that is gone.
    client->StartCoroutine(
        ProcessPlayColoringObjectCompleteEvent(Engine::Ref<Engine::GameObject>(dioramaObject), object,
                                               completed, skipCompleteEvent || !completed),
        targetVoxelDioramaWorld.Get());
}

Engine::Routine DioramaPlayMainViewModel::ProcessPlayColoringObjectCompleteEvent(
    Engine::Ref<Engine::GameObject> dioramaObject, ColoringObjectPtr object, bool coloringComplete,
    bool skipCompleteEvent) {
    Engine::Ref<::VoxelDioramaWorld> world(parentDioramaPlayViewModel->TargetVoxelDioramaWorld());
    if (!world || !object)
        co_return;
    if (!skipCompleteEvent) {
        if (DioramaEventSystem* events = world->EventSystem.Get())
            co_await events->PlayColoringObjectCompleteEvent(world, dioramaObject);
        if (!world)
            co_return;
    }
    world->SetColoringCompleteState(object->ObjectTemplateName(), coloringComplete, true);

    if (!skipCompleteEvent && !dioramaCompleteHandedOver_ && gameDataService &&
        gameDataService->IsDioramaCompleted(object->DioramaId())) {
        dioramaCompleteHandedOver_ = true;
        if (auto analytics = Analytics()) {
            auto diorama = gameDataService->GetDioramaGameData(object->DioramaId());
            analytics->Log_Event_Dio_Complete(diorama ? diorama->NameStringId() : std::string(),
                                              gameDataService->GetCompletedDioramaCount());
        }
        co_await Engine::WaitForSeconds(AfterCompleteEventSeconds);
        if (!world)
            co_return;
        parentDioramaPlayViewModel->PlayDioramaCompleteEventCommand().Execute();
        co_return;
    }
    co_await Engine::WaitForSeconds(AfterCompleteEventSeconds);
    if (!world)
        co_return;
    completeNoticeShowOrHideRequest.Raise(std::make_shared<Mvvm::VisibilityNotification>(true));
}

void DioramaPlayMainViewModel::OnBackCommand() {
    if (GameFramework::FSM::FiniteStateMachine* machine = Machine())
        machine->SetNextState<GameState::LobbyGameState>(true, true);
}

void DioramaPlayMainViewModel::PlayBGM() {
    if (audioService)
        audioService->PlayBGM(DioramaPlayViewModel::BGMId);
}

std::int32_t DioramaPlayMainViewModel::ColoringObjectCount() const {
    return gameDataService && dioramaGameData
               ? gameDataService->GetColoringObjectCountInDiorama(dioramaGameData->Id())
               : 0;
}

std::int32_t DioramaPlayMainViewModel::CompletedColoringObjectCount() const {
    if (!gameDataService || !dioramaGameData)
        return 0;
    return gameDataService->GetCompletedColoringObjectCountInDiorama(dioramaGameData->Id(),
                                                                     ColoringCompleteState::Completed);
}

DioramaPlayMainViewModel::ColoringObjectPtr DioramaPlayMainViewModel::GetColoringObjectGameDataByIndex(
    std::int32_t index) const {
    if (!gameDataService || !dioramaGameData)
        return nullptr;
    return gameDataService->GetColoringObjectGameDataFromDiorama(dioramaGameData->Id(), index);
}

Engine::GameObject* DioramaPlayMainViewModel::GetColoringTargetObject(const std::string& objectName) const {
    ::VoxelDioramaWorld* world = targetVoxelDioramaWorld.Get();
    return world ? world->GetColoringObject(objectName) : nullptr;
}

Engine::Camera* DioramaPlayMainViewModel::GetDioramaControlCamera() const {
    ::VoxelDioramaWorld* world = targetVoxelDioramaWorld.Get();
    return world ? world->ControlCamera() : nullptr;
}

void DioramaPlayMainViewModel::SetEveryObjectProgress(std::int32_t percent) {
    auto ids = gameDataService->GetColoringObjectIdListFromDiorama(dioramaGameData->Id());
    if (!ids)
        return;
    for (std::int32_t id : *ids) {
        if (auto object = gameDataService->GetColoringObjectGameData(id))
            object->CompleteProgress().SetValue(percent);
    }
}

void DioramaPlayMainViewModel::OnMessageAdminSubs(const Admin::AdminMessage& message) {
    ::VoxelDioramaWorld* world = targetVoxelDioramaWorld.Get();
    if (!dioramaGameData || !world || !gameDataService)
        return;
    using Type = Admin::AdminMessageType;
    const Type type = message.MessageType();
    if (type == Type::DioramaTestPlay_PlayDioramaCompleteEvent) {
        parentDioramaPlayViewModel->PlayDioramaCompleteEventCommand().Execute();
        return;
    }
    if (type == Type::DioramaTestPlay_PlayDioramaCompleteStateEvent) {
        world->SetColoringCompleteStateAllForceForTest(true);
        world->PlayDioramaCompleteStateOnlyEvent();
        return;
    }
    if (type == Type::DioramaTestPlay_PlayDioramaIncompleteStateEvent) {
        world->SetColoringCompleteStateAllForceForTest(false);
        world->InitializeDioramaCompleteStateOnlyEvent();
        return;
    }
    if (type != Type::DioramaPlay_Initialize && type != Type::DioramaPlay_OneNoticeComplete &&
        type != Type::DioramaPlay_AllNoticeComplete && type != Type::DioramaPlay_NoEventAllComplete)
        return;
    auto live = gameDataService->GetColoringObjectIdListFromDiorama(dioramaGameData->Id());
    if (!live)
        return;
    // A copy: the state changes below redraw the cells, which may sort the live list.
    const std::vector<std::int32_t> ids(live->begin(), live->end());
    SetEveryObjectProgress(type == Type::DioramaPlay_Initialize ? 0 : 100);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ColoringCompleteState state = ColoringCompleteState::Completed;
        if (type == Type::DioramaPlay_Initialize)
            state = ColoringCompleteState::NotCompleted;
        else if (type == Type::DioramaPlay_AllNoticeComplete ||
                 (type == Type::DioramaPlay_OneNoticeComplete && i == 0))
            state = ColoringCompleteState::FirstCompleteNotice;
        CompleteNoticeColoringTargetObject(ids[i], state, true);
    }
    if (type == Type::DioramaPlay_NoEventAllComplete) {
        world->SetColoringCompleteStateOnlyStructure(true);
        world->PlayDioramaCompleteStateOnlyEvent();
    } else {
        world->SetColoringCompleteStateOnlyStructure(false);
        world->InitializeDioramaCompleteStateOnlyEvent();
    }
    completeNoticeInitializeRequest.Raise();
}

}  // namespace Content::DioramaPlay

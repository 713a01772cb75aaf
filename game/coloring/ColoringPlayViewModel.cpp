/*
 * Runs a colouring play: it builds an entry per palette colour from the target model, keeps the
 * selection and the remaining counts in step with it, and decides when the picture is finished.
 * StartColoringPlay must come first, since it fills the entry list that selection and counting
 * walk. A painted voxel goes through AfterVoxelPainted, which refreshes that colour's count and
 * then completes the play, moves to another colour or stops there. The start, end, activate and
 * deactivate methods share activatedColoringPlay, so that they switch taps just when it changes.
 */
#include "game/coloring/ColoringPlayViewModel.h"

#include <limits>

#include "game/coloring/ColoringPlayBombItemViewModel.h"
#include "game/coloring/ColoringPlayHintItemViewModel.h"
#include "game/coloring/ColoringPlayMagicItemViewModel.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWorld.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/AudioService.h"
#include "game/core/BrimlowGameClient.h"
#include "game/data/GameDataService.h"
#include "game/devpanel/AdminMessage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/sdk/Haptics.h"
#include "platform/touch/MultiFingerGesture.h"

namespace Content::Coloring {

namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

}  // namespace

ColoringPlayViewModel::ColoringPlayViewModel(ColoringViewModel* parent, Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      parentColoringViewModel(parent),
      gameDataService(
          Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>()),
      audioService(Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::AudioService>()),
      colorPaletteSelectCommand(
          [this](const ColorPaletteStatePtr& state) { OnColorPaletteSelectCommand(state); }),
      cameraResetCommand([this] { OnCameraResetCommand(); }),
      lockColoingModeToggleCommand([this] { SetLockColoringModeEnabled(!lockColoringModeEnabled); }),
      backCommand([this] { OnBackCommand(); }),
      prevFingerScreenPos(Infinity, Infinity, 0.0f),
      currFingerScreenPos(Infinity, Infinity, 0.0f) {
    rayStartPosList.reserve(8);
    // Each item gets a raw pointer back to this view model, so code that keeps an item longer must
    // not let it use its owner. Their stacks are bound later, in StartColoringPlay.
    bombItemViewModel = std::make_shared<ColoringPlayBombItemViewModel>(this);
    hintItemViewModel = std::make_shared<ColoringPlayHintItemViewModel>(this);
    magicItemViewModel = std::make_shared<ColoringPlayMagicItemViewModel>(this);
    if (messenger) {
        adminSubs = messenger->Subscribe<Admin::AdminMessage>(
            Admin::AdminMessage::Channel,
            [this](const Admin::AdminMessage& message) { OnMessageAdminSubs(message); });
    }
}

ColoringPlayViewModel::~ColoringPlayViewModel() {
    DisableFingerTap();
}

VoxelColoringObject* ColoringPlayViewModel::TargetObject() const {
    return parentColoringViewModel ? parentColoringViewModel->TargetVoxelColoringObject() : nullptr;
}

// ------------------------------------------------------------------------------------------------ the play

void ColoringPlayViewModel::StartColoringPlay() {
    coloringStartTime = Engine::Time::GetTime();
    initializedColoringPlay = true;
    SetLockColoringModeEnabled(false);
    firstPaletteSelected = false;
    bCamMoved = false;
    firstCamZoomMoved = false;

    // The old subscriptions go before the entries they watch, and the list is rebuilt from
    // nothing; without a target or a palette it stays empty.
    paletteCountSubscriptions_.clear();
    colorPaletteStateList.clear();
    VoxelColoringObject* target = TargetObject();
    if (const std::vector<Engine::Color>* palette = target ? target->GetColorPalettes() : nullptr) {
        for (std::size_t i = 0; i < palette->size(); ++i) {
            const int index = static_cast<int>(i);
            auto state = std::make_shared<ColorPaletteState>(index);
            state->Color.SetValue((*palette)[i]);
            state->IsSelected.SetValue(false);
            // Set before the subscription is made, so filling the list does not call
            // OnRemainVoxelCountChanged for every colour.
            state->RemainVoxelCount.SetValue(target->GetNotColoredVoxelCount(index));
            paletteCountSubscriptions_.push_back(state->RemainVoxelCount.SubscribeValueChanged(
                [this](const std::int32_t&) { OnRemainVoxelCountChanged(); }));
            colorPaletteStateList.push_back(std::move(state));
        }
    }
    if (target)
        target->SelectColorPallete(-1);
    // When ActiveColoringPlay has already switched taps on, they are not enabled a second time.
    if (!activatedColoringPlay) {
        activatedColoringPlay = true;
        EnableFingerTap();
    }
    SetCurSelectedPaletteVoxelRemainCount(0);
    SetCurPaletteColor(Engine::Color::White());
    // Raised after the list is full, because the view answers by having its list ask for the count
    // and the cells.
    reloadPaletteRequest.Raise();

    if (auto player = gameDataService ? gameDataService->GetPlayerGameData() : nullptr) {
        bombItemViewModel->SetTargetItem(gameDataService->GetItemGameData(player->BombItemId()));
        hintItemViewModel->SetTargetItem(gameDataService->GetItemGameData(player->HintItemId()));
        magicItemViewModel->SetTargetItem(gameDataService->GetItemGameData(player->MagicItemId()));
    }
    bombItemViewModel->SetCurrItemState(ColoringPlayItemViewModel::ItemState::Enabled);
    hintItemViewModel->SetCurrItemState(ColoringPlayItemViewModel::ItemState::Enabled);
    magicItemViewModel->SetCurrItemState(ColoringPlayItemViewModel::ItemState::Enabled);
}

void ColoringPlayViewModel::EndColoringPlay() {
    initializedColoringPlay = false;
    // Drops a stroke in progress as well, so that it cannot carry over into the next play.
    painting = false;
    prevPainting = false;
    strokeFingerId_.reset();
    if (activatedColoringPlay) {
        activatedColoringPlay = false;
        DisableFingerTap();
    }
}

void ColoringPlayViewModel::ActiveColoringPlay() {
    if (activatedColoringPlay)
        return;
    activatedColoringPlay = true;
    EnableFingerTap();
}

void ColoringPlayViewModel::DeactiveColoringPlay() {
    if (!activatedColoringPlay)
        return;
    activatedColoringPlay = false;
    DisableFingerTap();
}

void ColoringPlayViewModel::PlayBGM() {
    if (audioService)
        audioService->PlayBGM(Service::AudioService::BGM_ColoringPlay);
}

// ------------------------------------------------------------------------------------ palette and selection

void ColoringPlayViewModel::OnColorPaletteSelectCommand(const ColorPaletteStatePtr& state) {
    VoxelColoringObject* target = TargetObject();
    if (!target)
        return;
    if (!state) {
        if (!target->SelectColorPallete(-1))
            return;
        for (const auto& entry : colorPaletteStateList)
            entry->IsSelected.SetValue(false);
        SetCurSelectedPaletteVoxelRemainCount(0);
        return;
    }
    // The target decides first: when it refuses, the entries, the shown count and the item states
    // stay as they were.
    if (!target->SelectColorPallete(state->PaletteIndex()))
        return;
    // The new entry is marked before the others are cleared, so there is no moment with nothing
    // selected; going from colour 2 to colour 5, both are marked for a short time.
    state->IsSelected.SetValue(true);
    for (const auto& entry : colorPaletteStateList) {
        if (entry != state)
            entry->IsSelected.SetValue(false);
    }
    SetCurSelectedPaletteVoxelRemainCount(state->RemainVoxelCount.Value());
    SetCurPaletteColor(state->Color.Value());
    // Picking a colour also drops a selected bomb or magic item, just as clicking one of those
    // deselects the palettes.
    bombItemViewModel->SetCurrItemState(ColoringPlayItemViewModel::ItemState::Enabled);
    hintItemViewModel->SetCurrItemState(ColoringPlayItemViewModel::ItemState::Enabled);
    magicItemViewModel->SetCurrItemState(ColoringPlayItemViewModel::ItemState::Enabled);
    // The camera zoom belongs to the first pick of a play; StartColoringPlay clears both flags.
    if (!firstPaletteSelected) {
        firstPaletteSelected = true;
        if (!firstCamZoomMoved) {
            firstCamZoomMoved = true;
            parentColoringViewModel->ResetCameraViewZoomToColoringNumber(0.5f);
        }
    }
    if (audioService)
        audioService->PlaySFX(Service::AudioService::SFX_ButtonClick);
}

void ColoringPlayViewModel::OnRemainVoxelCountChanged() {
    // Reads the selected entry, not the one that changed, so a new count for another colour leaves
    // the shown number as it is.
    for (const auto& entry : colorPaletteStateList) {
        if (entry->IsSelected.Value()) {
            SetCurSelectedPaletteVoxelRemainCount(entry->RemainVoxelCount.Value());
            return;
        }
    }
}

void ColoringPlayViewModel::SelectNextAvailablePallete() {
    // Searches from the start of the list, not from the finished colour: with 4, 0 and 7 voxels
    // left after finishing index 1, it selects index 0.
    for (const auto& entry : colorPaletteStateList) {
        if (entry->RemainVoxelCount.Value() > 0) {
            colorPaletteSelectCommand.Execute(entry);
            return;
        }
    }
}

// True means that the index was in range, not that the colour became selected, as the target can
// still refuse it. With five colours, 0 to 4 pass and 5 gives false.
bool ColoringPlayViewModel::SelectPallete(int paletteIndex) {
    if (paletteIndex < 0 || paletteIndex >= GetColorPaletteCount())
        return false;
    colorPaletteSelectCommand.Execute(colorPaletteStateList[static_cast<std::size_t>(paletteIndex)]);
    return true;
}

int ColoringPlayViewModel::GetCurrentSelectedPaletteIndex() const {
    for (std::size_t i = 0; i < colorPaletteStateList.size(); ++i) {
        if (colorPaletteStateList[i]->IsSelected.Value())
            return static_cast<int>(i);
    }
    return -1;
}

// Prefers the selected colour while it has voxels left, else takes the first colour that has some.
// With index 2 selected and counts of 0, 3 and 0, the search is for index 1; the result is null
// when no count is above zero or there is no target.
const ColoringPlayViewModel::Voxel* ColoringPlayViewModel::GetNextNotColoredVoxel() const {
    VoxelColoringObject* target = TargetObject();
    if (!target)
        return nullptr;
    const int selectedIndex = GetCurrentSelectedPaletteIndex();
    if (selectedIndex >= 0 &&
        colorPaletteStateList[static_cast<std::size_t>(selectedIndex)]->RemainVoxelCount.Value() > 0)
        return target->FindVoxelNotColoredFrom(selectedIndex);
    for (const auto& entry : colorPaletteStateList) {
        if (entry->RemainVoxelCount.Value() > 0)
            return target->FindVoxelNotColoredFrom(entry->PaletteIndex());
    }
    return nullptr;
}

// An empty list also gives true. AfterVoxelPainted never asks with one, since its range check
// returns first.
bool ColoringPlayViewModel::IsColoringCompletedFromPalettes() const {
    for (const auto& entry : colorPaletteStateList) {
        if (entry->RemainVoxelCount.Value() > 0)
            return false;
    }
    return true;
}

void ColoringPlayViewModel::CompleteColoring() {
    if (auto client = Game::BrimlowGameClient::Instance())
        client->SaveGame();
    parentColoringViewModel->StartColoringCompleteModeCommand().Execute(true);
}

void ColoringPlayViewModel::UpdatePaletteStateAll() {
    VoxelColoringObject* target = TargetObject();
    if (!target)
        return;
    // The recount comes first, because the entries then take their numbers from the target.
    target->CalulateNotColoredRemainVoxelCount();
    for (const auto& entry : colorPaletteStateList)
        entry->RemainVoxelCount.SetValue(target->GetNotColoredVoxelCount(entry->PaletteIndex()));
    if (IsColoringCompletedFromPalettes()) {
        CompleteColoring();
        SetLockColoringModeEnabled(false);
    }
}

void ColoringPlayViewModel::UpdatePaletteState(int paletteIndex) {
    // With heavyHaptic false, finishing a colour gives the medium impact and finishing the picture
    // lifts the lock.
    AfterVoxelPainted(paletteIndex, false);
}

void ColoringPlayViewModel::AfterVoxelPainted(int paletteIndex, bool heavyHaptic) {
    VoxelColoringObject* target = TargetObject();
    if (!target)
        return;
    if (paletteIndex < 0 || paletteIndex >= GetColorPaletteCount()) {
        Engine::Debug::LogWarning("coloredVoxelPaletteIndex < colorPaletteStateList.Count)");
        return;
    }
    ColorPaletteState& entry = *colorPaletteStateList[static_cast<std::size_t>(paletteIndex)];
    entry.RemainVoxelCount.SetValue(target->GetNotColoredVoxelCount(paletteIndex));
    // Checked before the next colour is looked for, because a finished picture has none. With
    // counts of 0, 1 and 0, painting the last voxel of index 1 completes the play and returns
    // without a colour change or an impact.
    if (IsColoringCompletedFromPalettes()) {
        CompleteColoring();
        if (!heavyHaptic)
            SetLockColoringModeEnabled(false);
        return;
    }
    if (entry.RemainVoxelCount.Value() != 0)
        return;
    // The colour is finished: on to the first colour with voxels left, with the click sound.
    SelectNextAvailablePallete();
    auto settings = gameDataService ? gameDataService->GetGameSettingsGameData() : nullptr;
    if (settings && settings->VibrationPaletteCompleteOn())
        Sdk::Haptics::Current().Impact(heavyHaptic ? Sdk::HapticImpact::Heavy : Sdk::HapticImpact::Medium);
}

// While the lock is on, the camera pivot gesture ignores its updates. The gesture is told even
// when the flag already had this value, so the call in StartColoringPlay brings it back in step;
// with no world or gesture, just the flag changes.
void ColoringPlayViewModel::SetLockColoringModeEnabled(bool value) {
    Set(lockColoringModeEnabled, value, "LockColoringModeEnabled");
    ::ColoringWorld* world = parentColoringViewModel ? parentColoringViewModel->ColoringWorld() : nullptr;
    if (Touch::MultiFingerGesture* gesture = world ? world->ColoringPlayCameraPivotMultiSet() : nullptr)
        gesture->SetIgnoreUpdate(value);
}

}  // namespace Content::Coloring

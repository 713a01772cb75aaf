/*
 * Gathers the localisation terms used by game code as named constants, grouped by the first part
 * of the term. The fields are static inline, so every source file that includes this header shares
 * the same objects, and All() can hand out pointers to them instead of copies. A field holds the
 * term and not a finished text, so code that stores the converted string keeps the wording of the
 * language current at that time.
 */
#pragma once

#include <vector>

#include "platform/l10n/LocalizedString.h"

/// The terms of the texts the game's code puts into dialogs and labels, so that no code holds a raw term.
/// Each field's term is its name with "_" read as "." (`Btn_Reward_Claim` is "Reward.Claim"); turning a
/// field into text gives the term's translation in the current language at that moment.
class LocStrings {
public:
    // These four keep "Btn" as the first part of the term: Btn_OK is "Btn.OK".
    static inline const L10n::LocalizedString Btn_OK{"Btn.OK"};
    static inline const L10n::LocalizedString Btn_Cancel{"Btn.Cancel"};
    static inline const L10n::LocalizedString Btn_Retry{"Btn.Retry"};
    static inline const L10n::LocalizedString Btn_GameQuit{"Btn.GameQuit"};
    // The name rule does not hold here: the field starts with Btn_, but the term is "Reward.Claim"
    // without a "Btn." part. Deriving the term from the field name would give "Btn.Reward.Claim",
    // a different key.
    static inline const L10n::LocalizedString Btn_Reward_Claim{"Reward.Claim"};
    static inline const L10n::LocalizedString Msg_NewDioramaUpdate{"Msg.NewDioramaUpdate"};
    // The term is spelt just like the field. Lookup goes by this exact string, so a change of
    // spelling here needs the same change in the language source.
    static inline const L10n::LocalizedString Reward_AcqiredMsg{"Reward.AcqiredMsg"};
    // Bomb, Hint and Magic each have a term of their own, so the caller picks the field by item;
    // the two ItemRecharge terms after them name no item.
    static inline const L10n::LocalizedString ItemRecharge_Bomb_Acquire{"ItemRecharge.Bomb.Acquire"};
    static inline const L10n::LocalizedString ItemRecharge_Hint_Acquire{"ItemRecharge.Hint.Acquire"};
    static inline const L10n::LocalizedString ItemRecharge_Magic_Acquire{"ItemRecharge.Magic.Acquire"};
    static inline const L10n::LocalizedString ItemRecharge_NotEnough{"ItemRecharge.NotEnough"};
    static inline const L10n::LocalizedString ItemRecharge_NoLongerAvailable{
        "ItemRecharge.NoLongerAvailable"};
    // The "Desc" part sets these four descriptions apart from DioramaDownload.Download and
    // DioramaDownload.Play below.
    static inline const L10n::LocalizedString DioramaDownload_Desc_DownStart{
        "DioramaDownload.Desc.DownStart"};
    static inline const L10n::LocalizedString DioramaDownload_Desc_Downloading{
        "DioramaDownload.Desc.Downloading"};
    static inline const L10n::LocalizedString DioramaDownload_Desc_DownComplete{
        "DioramaDownload.Desc.DownComplete"};
    // A separate term from Desc.DownStart, so the two starts can be worded differently.
    static inline const L10n::LocalizedString DioramaDownload_Desc_AdditionalDownStart{
        "DioramaDownload.Desc.AdditionalDownStart"};
    static inline const L10n::LocalizedString DioramaDownload_Download{"DioramaDownload.Download"};
    static inline const L10n::LocalizedString DioramaDownload_Play{"DioramaDownload.Play"};
    static inline const L10n::LocalizedString Recolor_Msg{"Recolor.Msg"};
    static inline const L10n::LocalizedString Recolor_Cancel{"Recolor.Cancel"};
    static inline const L10n::LocalizedString Commercial_ReadyMsg{"Commercial.ReadyMsg"};
    static inline const L10n::LocalizedString Network_RequireInternetCheck{"Network.RequireInternetCheck"};
    static inline const L10n::LocalizedString Network_HTTPError{"Network.HTTPError"};
    static inline const L10n::LocalizedString AppUpdate_RequiredUpdate{"AppUpdate.RequiredUpdate"};
    static inline const L10n::LocalizedString AppUpdate_OfferedUpdate{"AppUpdate.OfferedUpdate"};
    static inline const L10n::LocalizedString Patch_PatchFailed{"Patch.PatchFailed"};
    static inline const L10n::LocalizedString Patch_InvalidPatchInfo{"Patch.InvalidPatchInfo"};
    static inline const L10n::LocalizedString Patch_NotSupportedAppVersion{"Patch.NotSupportedAppVersion"};
    // The Review terms come in three sets, FunQuestion, RequestReview and RequestFeedback. Each
    // set has a Msg, a Btn.Positive and a Btn.Negative, which matches the message, confirm and
    // cancel terms that IConfirmCancelDialogOpener takes.
    static inline const L10n::LocalizedString Review_FunQuestion_Msg{"Review.FunQuestion.Msg"};
    static inline const L10n::LocalizedString Review_FunQuestion_Btn_Positive{
        "Review.FunQuestion.Btn.Positive"};
    static inline const L10n::LocalizedString Review_FunQuestion_Btn_Negative{
        "Review.FunQuestion.Btn.Negative"};
    static inline const L10n::LocalizedString Review_RequestReview_Msg{"Review.RequestReview.Msg"};
    static inline const L10n::LocalizedString Review_RequestReview_Btn_Positive{
        "Review.RequestReview.Btn.Positive"};
    static inline const L10n::LocalizedString Review_RequestReview_Btn_Negative{
        "Review.RequestReview.Btn.Negative"};
    static inline const L10n::LocalizedString Review_RequestFeedback_Msg{"Review.RequestFeedback.Msg"};
    static inline const L10n::LocalizedString Review_RequestFeedback_Btn_Positive{
        "Review.RequestFeedback.Btn.Positive"};
    static inline const L10n::LocalizedString Review_RequestFeedback_Btn_Negative{
        "Review.RequestFeedback.Btn.Negative"};
    // Only an underscore becomes a dot: "EmailTitle" stays one part here, while CS_Email_WriteHere
    // has "Email" as a part of its own.
    static inline const L10n::LocalizedString CS_EmailTitle_Feedback{"CS.EmailTitle.Feedback"};
    static inline const L10n::LocalizedString CS_EmailTitle_Inquiry{"CS.EmailTitle.Inquiry"};
    static inline const L10n::LocalizedString CS_Email_WriteHere{"CS.Email.WriteHere"};
    static inline const L10n::LocalizedString Ads_Recharging{"Ads.Recharging"};
    static inline const L10n::LocalizedString Game_ExitQuestion{"Game.ExitQuestion"};
    static inline const L10n::LocalizedString Permission_Request_WriteToExternalStorage{
        "Permission.Request.WriteToExternalStorage"};

    /// Every field, in declaration order.
    static std::vector<const L10n::LocalizedString*> All();
};

#pragma once

#include "bus/Message.h"
#include "common/Settings.h"
#include "data/ProjectData.h"
#include "runtime/Subscription.h"

namespace qm {

struct PublishLinks;

/// The app's controller. It owns the managers, moves a project from script to video, and lets only
/// users with an account publish or save online.
class WorkflowManager {
public:
    // The steps of a project.
    static constexpr Message<> MSG_APP_START{"msg_app_start"};
    static constexpr Message<ProjectPtr> MSG_PROCESS_SCRIPT{"msg_process_script"};
    static constexpr Message<ProjectPtr> MSG_PROCESS_SENTENCES{"msg_process_sentences"};
    static constexpr Message<ProjectPtr> MSG_PUBLISH_BUY_OR_REGISTER_FOR_VIDEO{
        "msg_publish_buy_or_register_for_video"};
    static constexpr Message<ProjectPtr> MSG_PUBLISH_AND_TAKE_CREDIT{"msg_publish_and_take_credit"};
    static constexpr Message<ProjectPtr> MSG_SAVE_FOLIO_ONLINE{"msg_save_folio_online"};
    static constexpr Message<> MSG_UPLOAD_FOLIO{"msg_upload_folio"};

    // The device and the web links.
    static constexpr Message<> MSG_KEEP_AWAKE_MODE{"msg_keep_awake_mode"};
    static constexpr Message<> MSG_NOT_KEEP_AWAKE_MODE{"msg_not_keep_awake_mode"};
    static constexpr Message<> MSG_GOTO_LABS_BLOG{"msg_goto_labs_blog"};
    static constexpr Message<> MSG_GOTO_FORGOTTENPASSWORD_LINK{"msg_goto_forgottenpassword_link"};
    static constexpr Message<> MSG_GOTO_MANAGE_ACCOUNT_LINK{"msg_goto_manage_account_link"};
    static constexpr Message<> MSG_GOTO_TS_AND_CS{"msg_goto_ts_and_cs"};
    static constexpr Message<> MSG_GOTO_WHYPLAYVIO_LINK{"msg_goto_whyplayvio_link"};
    static constexpr Message<> MSG_LAUNCH_IOS_RATING{"msg_launch_ios_rating"};

    // Pages.
    static constexpr Message<ProjectPtr> MSG_SHOW_ENTER_SCRIPT{"msg_show_enter_script"};
    static constexpr Message<ProjectPtr> MSG_SHOW_IMAGE_AND_VOICEOVER{"msg_show_image_and_voiceover"};
    static constexpr Message<ProjectPtr> MSG_SHOW_YOUR_VIDEO_SCREEN{"msg_show_your_video_screen"};
    static constexpr Message<> MSG_SHOW_PROJECTS_BROWSE{"msg_show_projects_browse"};
    static constexpr Message<> MSG_SHOW_LOADING{"msg_show_loading"};
    static constexpr Message<> MSG_HIDE_LOADING{"msg_hide_loading"};

    // Dialogs and their answers.
    static constexpr Message<QString> MSG_SHOW_MESSAGE_DIALOG{"msg_show_message_dialog"};
    static constexpr Message<QString> MSG_SHOW_MESSAGE_DIALOG_BLACK{"msg_show_message_dialog_black"};
    static constexpr Message<QString> MSG_SHOW_FORM_ERROR{"msg_show_form_error"};
    static constexpr Message<QStringList> MSG_SHOW_SELECT_IMAGE{"msg_show_select_image"};
    static constexpr Message<QString> MSG_IMAGE_SELECTED{"msg_image_selected"};
    static constexpr Message<> MSG_NO_IMAGE_SELECTED{"msg_no_image_selected"};
    static constexpr Message<> MSG_SHOW_YOUR_ACCOUNT{"msg_show_your_account"};
    static constexpr Message<> MSG_SHOW_ABOUT{"msg_show_about"};
    static constexpr Message<> MSG_SHOW_MENU{"msg_show_menu"};
    static constexpr Message<> MSG_SHOW_IOS_RATING_DIALOG{"msg_show_ios_rating_dialog"};
    static constexpr Message<SentencePtr> MSG_CONFIRM_DELETE_VOICEOVER{"msg_confirm_delete_voiceover"};
    static constexpr Message<ProjectPtr> MSG_CONFIRM_DELETE_PROJECT{"msg_confirm_delete_project"};
    static constexpr Message<ProjectPtr> MSG_USER_CHOOSE_BACKGROUND_COLOUR{
        "msg_user_choose_background_colour"};
    static constexpr Message<ProjectPtr> MSG_USER_CHOOSE_LINE_COLOUR{"msg_user_choose_line_colour"};
    static constexpr Message<ProjectPtr> MSG_USER_CHOOSE_TEXTURE{"msg_user_choose_texture"};
    static constexpr Message<ProjectPtr> MSG_SHOW_PUBLISH_CONFIRM{"msg_show_publish_confirm"};
    static constexpr Message<PublishLinks> MSG_SHOW_UPLOADED_LINK_DETAILS{"msg_show_uploaded_link_details"};
    static constexpr Message<> MSG_APPROVAL_NEEDED_TO_OVERWRITE_ONLINE_FOLIO{
        "msg_approval_needed_to_overwrite_online_folio"};

    // Neither told nor heard by the app itself.
    static constexpr Message<> MSG_CHECK_IF_AND_THEN_SHOW_IOS_RATING{"msg_check_if_and_then_show_ios_rating"};
    static constexpr Message<> MSG_NEED_ORVELLE_LOGIN_TO_CONTINUE{"msg_need_orvelle_login_to_continue"};
    static constexpr Message<> MSG_SHOW_USER_INFO{"msg_show_user_info"};

    // The settings behind the web links.
    static constexpr auto IOS_APP_ID = &Settings::iosAppId;
    static constexpr auto LABS_BL0G_URL = &Settings::labsUrl;
    static constexpr auto FORGOT_PASS_URL = &Settings::forgotPasswordUrl;
    static constexpr auto WHY_PLAYVIO_URL = &Settings::whyPlayvioUrl;
    static constexpr auto MANAGEACCOUNT_URL = &Settings::accountUrl;
    static constexpr auto TSANDCS_URL = &Settings::termsUrl;

    static constexpr auto RATING_IOS_KEY = "rating_ios_key";
    static constexpr auto USER_MESSAGE_RENDER_CREDITS =
        "Please create a free Orvelle account to publish to Playvio.";
    static constexpr auto USER_MESSAGE_SAVE_ONLINE =
        "Create a free Orvelle account to save your video to the cloud.";

    WorkflowManager();
    ~WorkflowManager();

    /// Whether this would be the moment to ask the user to rate the app: once a run, online, with an
    /// account, while no video holds the screen awake, and only until the user has followed the rating
    /// link. A true answer uses up the run's turn. The app itself never asks, so nothing calls this.
    bool checkIfAndThenShowRating();

private:
    struct Managers;

    void processScript(const ProjectPtr& project);
    void processSentences(const ProjectPtr& project);
    void publishBuyOrRegisterForVideo(const ProjectPtr& project);
    void saveFolioOnline(const ProjectPtr& project);
    void uploadFolioToCloud();
    void tellOnceOverlayShows(Message<ProjectPtr> message, const ProjectPtr& project);

    std::unique_ptr<Managers> _managers;
    /// The project of the latest request to publish or to save online.
    ProjectPtr _activeProject;
    /// The rating check has had its turn in this run.
    bool _oncePerSession = false;
    Subscriptions _subscriptions;
    /// One for each step that waits for its overlay: a second step never cuts short the wait of the first.
    Subscriptions _overlayWaits;
};

} // namespace qm

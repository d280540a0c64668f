#pragma once

#include "control/OrvelleUserManager.h"
#include "control/WorkflowManager.h"

namespace qm {

/// Carries a publish request to the account client, and turns the result into the link dialog or an
/// error message.
class PublishManager {
public:
    static constexpr auto MSG_PUBLISH_AND_TAKE_CREDIT = WorkflowManager::MSG_PUBLISH_AND_TAKE_CREDIT;

    PublishManager();

private:
    static constexpr auto MSG_ACTUAL_SEND_PROJECT_AFTER_SESSION_REFRESH =
        OrvelleUserManager::PUBLISH_REDIRECT;

    void publishToPlayvio(const ProjectPtr& project);
    void actualSendProject();

    ProjectPtr _activeProject;
    Subscriptions _subscriptions;
};

} // namespace qm

#pragma once

#include "ui/screens/ProjectScreen.h"

namespace qm {

class QuillmarkPlayer;

/// The last page: plays the project's folio, builds it again whenever its look changes, and starts the
/// online save and the publishing.
class ScreenYourVideo : public ProjectScreen {
public:
    explicit ScreenYourVideo(ProjectPtr project);

protected:
    void kill() override;

private:
    void pauseVideo();
    void optionsChanged();
    void refresh();
    void allLoaded();
    void sendToAccount();
    void startWaitingSaves();
    void publish();
    void prepareUploadAndTell(Message<ProjectPtr> message);

    std::shared_ptr<QuillmarkPlayer> _player;
    /// Online saves that were asked for before there was a thumbnail to send.
    int _waitingSaves = 0;
    Subscription _onOptionsChanged;
};

} // namespace qm

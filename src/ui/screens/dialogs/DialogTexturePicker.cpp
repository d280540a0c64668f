/*
 * Offers samples of paper and writes the chosen one's settings into the project. The constructor
 * does it all: a table pairs each sample with its settings, then a loop colours and places the
 * samples and wires their presses.
 */
#include "ui/screens/dialogs/DialogTexturePicker.h"

#include "common/ui/utilities/ImageFunctions.h"
#include "control/ProjectManager.h"
#include "ui/symbols/SampleSymbols.h"

namespace qm {
namespace {

struct Paper {
    std::shared_ptr<TextureSample> sample;
    bool vignette;
    int paperStyle;
};

} // namespace

DialogTexturePicker::DialogTexturePicker(const ProjectPtr& project) {
    const Paper papers[] = {
        {std::make_shared<AssetTextureSample_0>(), false, 0},
        {std::make_shared<AssetTextureSample_1>(), true, 0},
        {std::make_shared<AssetTextureSample_2>(), false, 1},
        {std::make_shared<AssetTextureSample_3>(), false, 2},
        {std::make_shared<AssetTextureSample_4>(), false, 3},
        {std::make_shared<AssetTextureSample_5>(), false, 4},
    };

    add<AssetChooserSheet>(gridHeight(std::size(papers)) + Theme::SPACE_S);
    const auto holder = add();
    for (const Paper& paper : papers) {
        ImageFunctions::recolour(paper.sample->colourMe, project->options.backgroundColour);
        // Read before the sample is added, so the six samples get cells 0 to 5.
        paper.sample->setPosition(cellPosition(holder->numChildren()));
        holder->addChild(paper.sample);
        // The row is copied, as the table is gone when the press comes.
        _controls += paper.sample->on(PRESS, [this, project, paper] {
            // The options are set before the message goes out, so that a listener can read the new
            // values.
            project->options.vignette = paper.vignette;
            project->options.paperStyle = paper.paperStyle;
            tellAndHide({ProjectManager::MSG_PROJECT_OPTIONS_CHANGED, nullptr});
        });
    }
    addCancelBar();
}

} // namespace qm

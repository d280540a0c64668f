/*
 * Builds the brush engine's input from a shared stroke list or a single path, with one colour and
 * one alpha repeated for each command.
 */
#include "drawing/brushUtils/equiPathEmbue/structures/CommandStructure.h"

namespace qm {

// The pointer must not be null. _strokes is declared last and so initialised last; moved any
// earlier, it would leave strokes empty for the reads before it.
CommandStructure::CommandStructure(std::shared_ptr<const TidyCommand> strokes, int colour, int alpha)
    : theScale(strokes->theScale), line_color(strokes->commands.size(), colour),
      line_alpha(strokes->commands.size(), alpha), _strokes(std::move(strokes)) {}

CommandStructure CommandStructure::createFromTidy(std::shared_ptr<const TidyCommand> tidy) {
    return {std::move(tidy), 0x000000, 1};
}

CommandStructure CommandStructure::createFromNode(std::vector<int> commands, std::vector<double> data,
                                                  const QString& winding, double lineWidth, int colour,
                                                  int alpha, double scale) {
    auto path = std::make_shared<TidyCommand>(std::move(commands), std::move(data));
    path->theScale = scale;
    // The engine stops at the shortest list, so each needs an entry per command.
    path->line_width.assign(path->commands.size(), lineWidth);
    path->nodeChanges.assign(path->commands.size(), false);
    if (!path->nodeChanges.empty())
        path->nodeChanges.front() = true;

    CommandStructure input(std::move(path), colour, alpha);
    input.winding = winding;
    return input;
}

} // namespace qm

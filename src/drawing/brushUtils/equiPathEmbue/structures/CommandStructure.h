#pragma once

#include "drawing/TidyCommand.h"

#include <QString>

#include <memory>
#include <vector>

namespace qm {

/// The brush engine's input: a stroke list with a colour and an alpha for each command.
class CommandStructure {
public:
    /// Shares the lists of `tidy`, and makes every command opaque black.
    static CommandStructure createFromTidy(std::shared_ptr<const TidyCommand> tidy);
    /// One filled path, as a single stroke.
    static CommandStructure createFromNode(std::vector<int> commands, std::vector<double> data,
                                           const QString& winding, double lineWidth, int colour, int alpha,
                                           double scale);

    const std::vector<int>& commands() const { return _strokes->commands; }
    const std::vector<double>& line_width() const { return _strokes->line_width; }
    const std::vector<double>& data() const { return _strokes->data; }
    const std::vector<bool>& nodeChanges() const { return _strokes->nodeChanges; }

    QString winding;
    double theScale;
    std::vector<int> line_color;
    std::vector<int> line_alpha;

private:
    CommandStructure(std::shared_ptr<const TidyCommand> strokes, int colour, int alpha);

    std::shared_ptr<const TidyCommand> _strokes;
};

} // namespace qm

#pragma once

#include <cmath>
#include <cstddef>

// The ranges the program's editing fields take, kept in one place: every editor sets its bounds
// from here, and what comes from outside (an exchange file, a cabinet model) is held to the
// same, so what a user typed always comes back from the user's own export.
namespace EditLimits {

// The smallest and largest value of one kind.
struct Range
{
    double lowest;
    double highest;

    constexpr bool holds(double value) const { return value >= lowest && value <= highest; }
};

// The general sheet's largest size; no position lies farther out, either way.
constexpr double kLargestLength = 999999999.999999;
// Length fields keep six decimals, so the smallest length above 0 they take is one millionth.
constexpr int kLengthDecimals = 6;
constexpr double kSmallestLength = 0.000001;
// The largest sheet size (a material's own or a stock size) and cost: the cutting engine's
// scaled lengths stay within its integers up to it.
constexpr double kLargestStockValue = 4000000;
// An angle field's full turn, in degrees.
constexpr double kFullTurn = 360.0;

// A length: an item's size, a depth, a thickness milled off.
constexpr Range kLength{0.0, kLargestLength};
// A position or a coordinate, either side of the origin.
constexpr Range kPosition{-kLargestLength, kLargestLength};
// A board's height, width and depth: a board has a body.
constexpr Range kBoardSize{kSmallestLength, kLargestLength};
// A joinery's or a profile's size and an edging's shortening.
constexpr Range kProfileSize{0.0, 999999.0};
// A hole's diameter.
constexpr Range kHoleSize{0.0, 999999.0};
// An angle field: one turn.
constexpr Range kAngle{0.0, kFullTurn};
// An angle as stored: a turn either way.
constexpr Range kStoredAngle{-kFullTurn, kFullTurn};
// A V-groove's second angle: short of a straight angle, where the groove's side would lie along
// the surface and reach without end.
constexpr Range kVGrooveAngle{kAngle.lowest, 179.9};
// A slanted edge's angles, either way: short of a right angle, where the slanted face would lie
// along the board's face and reach without end.
constexpr Range kSlantAngle{-89.0, 89.0};
// The spacing of the shape editor's grid: a line a hundredth apart at the finest, and at the
// coarsest still a few lines across a board's outline.
constexpr Range kGridSpacing{0.01, 99.99};
// How many copies one clone makes, and how many of a cabinet the wizard builds.
constexpr Range kCount{1.0, 99.0};
// How many boards the new board dialog makes at once: a handful of equal parts, checked by eye.
constexpr Range kNewBoardCount{1.0, 10.0};
// A rotation typed in whole degrees: 360 is 0 again.
constexpr Range kWholeDegrees{0.0, kFullTurn - 1.0};
// How far apart the exploded view sets an assembly's parts, in steps of the view's spacing.
constexpr Range kExplosionDistance{1.0, 10.0};
// Columns and rows of pictures on one printed page: more would print them too small to read.
constexpr Range kPicturesPerPageSide{1.0, 6.0};
// A material's own sheet size and a stock size; 0 stands for a size not given.
constexpr Range kSheetSize{kSmallestLength, kLargestStockValue};
// A cost per unit, in the material editor and in the purchase list alike.
constexpr Range kCost{0.0, kLargestStockValue};
constexpr int kCostDecimals = 2;
// A texture's scale, either way.
constexpr Range kScale{0.01, 9999.99};
constexpr int kScaleDecimals = 2;
// A texture's opacity, in percent.
constexpr Range kOpacity{0.0, 100.0};
// A sheet's trim along its edges: never more than the largest sheet it is cut from.
constexpr Range kTrimWidth{0.0, kLargestStockValue};
constexpr int kTrimDecimals = 4;
// A shop drawing's own scale: a thousandth for a drawing of a room, a million times for a
// hinge's screw; a plain number, never a length.
constexpr Range kDrawingScale{0.001, 999999.0};
constexpr int kDrawingScaleDecimals = 3;
// A ratio shown by the cutting layout (sheets used, waste): a count of sheets at most.
constexpr Range kShownRatio{0.0, kLargestLength};

// A board's name, in UTF-8 bytes, as the board check counts it.
constexpr std::size_t kMaxBoardNameBytes = 150;
// The material table's name column.
constexpr int kMaxMaterialNameLength = 250;
// A project's name, in characters.
constexpr int kMaxProjectNameLength = 250;

// The largest value of the range a field of fewer decimals can show: rounded down, since a
// field rounds its maximum to its decimals and would otherwise take more than the range.
inline double highestShown(const Range& range, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(range.highest * scale) / scale;
}

// The smallest value of the range such a field can show: rounded up, for the same reason.
inline double lowestShown(const Range& range, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::ceil(range.lowest * scale) / scale;
}

// A picture held in the database or brought by a file: decoding allocates for the size it
// declares, so one declaring more than this a side is never decoded (at most 256 MiB).
constexpr int kMaxPictureSide = 8192;
// A material's picture, in pixels, as one picked or brought by an exchange file: the views draw
// at most 2048 pixels a side, the photo render the whole; decoded at 4 bytes a pixel it is at
// most 64 MiB, and an import and the project opened keep about twice that of each.
constexpr long long kMaxMaterialPicturePixels = 4096LL * 4096;
// The material pictures of one exchange file together: opening its project keeps each of them
// decoded, so a file of many pictures costs at most as much as four of the largest.
constexpr long long kMaxPicturePixelsPerFile = 4 * kMaxMaterialPicturePixels;

// A picture is kept decoded at 4 bytes a pixel, one of 16 bits a channel (wide) at 8: such a pixel
// counts twice against a bound in pixels.
constexpr int kWidePixelWeight = 2;
constexpr long long weightedPixels(long long width, long long height, bool wide)
{
    return width * height * (wide ? kWidePixelWeight : 1);
}

// A material's picture of these sides is within its bound.
constexpr bool holdsMaterialPicture(long long width, long long height, bool wide = false)
{
    return weightedPixels(width, height, wide) <= kMaxMaterialPicturePixels;
}

// A preview (of a project, a library object, an item, a shop drawing) is a thumbnail: the program
// makes them a few hundred pixels a side, but a library object's was once as large as the view of
// its dialog, up to a large screen's; one made now is kept within this.
constexpr int kMaxPreviewSide = 2048;
constexpr long long kMaxPreviewPixels = static_cast<long long>(kMaxPreviewSide) * kMaxPreviewSide;
// The bytes a stored picture may take: a PNG never needs more than its pixels uncompressed at 8
// bytes each, and room for its other chunks (a colour profile among them).
constexpr long long kPictureChunkRoom = 4LL << 20;
constexpr long long storedPictureBytes(long long pixels) { return pixels * 8 + kPictureChunkRoom; }

// A one-line field takes what a line edit takes by default.
constexpr int kMaxLineLength = 32767;
// A note: a page or two of text, which the panels lay out at once.
constexpr int kMaxNoteLength = 65536;
// A note kept from an older version past this is shown in part and read-only: laying out more at
// once would hold the window.
constexpr int kMaxShownNoteLength = 4 * kMaxNoteLength;
// A date or a time as stored: ISO text of a few dozen characters.
constexpr int kMaxStoredDateLength = 64;
// A picture's file name or path as stored with it, and the hash that identifies it.
constexpr int kMaxStoredPathLength = 4096;
constexpr int kMaxStoredHashLength = 1024;
// An entity's auxiliary data: a JSON object of a few settings.
constexpr long long kMaxAuxiliaryDataBytes = 1 << 20;

// What a column of text or bytes of the program's tables may hold. Names hold no NUL; an item's
// name is more than blanks, as its editors and the spreadsheets take it.
enum class Stored
{
    ItemName,        // a name the spreadsheets show, in characters
    Name,            // any other name, in characters
    Line,            // a one-line field (an address, a phone number), in characters
    Note,            // free text, in characters
    Date,            // a date or a time, in characters
    Path,            // a picture's file name, in characters
    Hash,            // a picture's hash, in characters
    Json,            // auxiliary data, in bytes
    Preview,         // a preview picture, in pixels
    MaterialPicture, // a material's picture, in pixels
};

struct StoredColumn
{
    const char* table;
    const char* column;
    Stored kind;
    long long most; // characters for text, bytes for JSON, pixels for pictures
};

// Every column of text or bytes of every table the database, a backup and an exchange file hold.
// A column added to the schema must be added here: the schema walk's test fails on one missing.
constexpr StoredColumn kStoredColumns[] = {
    {"machines", "machines_machines_name", Stored::Name, kMaxLineLength},
    {"personnel", "personnel_personnel_name", Stored::Name, kMaxLineLength},
    {"software_user", "software_user_name", Stored::Name, kMaxLineLength},
    {"software_user", "software_user_address", Stored::Line, kMaxLineLength},
    {"software_user", "software_user_city", Stored::Line, kMaxLineLength},
    {"software_user", "software_user_state", Stored::Line, kMaxLineLength},
    {"software_user", "software_user_postal_code", Stored::Line, kMaxLineLength},
    {"software_user", "software_user_phone", Stored::Line, kMaxLineLength},
    {"software_user", "software_user_fax", Stored::Line, kMaxLineLength},
    {"software_user", "software_user_email", Stored::Line, kMaxLineLength},
    {"software_user", "software_user_taxpayer", Stored::Line, kMaxLineLength},
    {"software_user", "software_user_company", Stored::Line, kMaxLineLength},
    // Added by the general information dialog when it first runs.
    {"software_user", "software_user_country", Stored::Line, kMaxLineLength},
    {"customer_info", "customer_info_name", Stored::Name, kMaxLineLength},
    {"customer_info", "customer_info_address", Stored::Line, kMaxLineLength},
    {"customer_info", "customer_info_city", Stored::Line, kMaxLineLength},
    {"customer_info", "customer_info_state", Stored::Line, kMaxLineLength},
    {"customer_info", "customer_info_postal_code", Stored::Line, kMaxLineLength},
    {"customer_info", "customer_info_phone", Stored::Line, kMaxLineLength},
    {"customer_info", "customer_info_fax", Stored::Line, kMaxLineLength},
    {"customer_info", "customer_info_email", Stored::Line, kMaxLineLength},
    {"project", "project_project_name", Stored::Name, kMaxProjectNameLength},
    {"project", "project_time_spent", Stored::Date, kMaxStoredDateLength},
    {"project", "project_start_date", Stored::Date, kMaxStoredDateLength},
    {"project", "project_delivery_date", Stored::Date, kMaxStoredDateLength},
    {"project", "project_due_date", Stored::Date, kMaxStoredDateLength},
    {"project", "project_project_notes", Stored::Note, kMaxNoteLength},
    {"project", "project_preview_image", Stored::Preview, kMaxPreviewPixels},
    {"project", "project_last_activity_timestamp", Stored::Date, kMaxStoredDateLength},
    {"project", "project_auxiliary_data", Stored::Json, kMaxAuxiliaryDataBytes},
    {"wall", "wall_wall_name", Stored::Name, kMaxLineLength},
    {"wall", "wall_wall_notes", Stored::Note, kMaxNoteLength},
    {"assembly", "assembly_assembly_name", Stored::ItemName, kMaxLineLength},
    {"assembly", "assembly_assembly_notes", Stored::Note, kMaxNoteLength},
    {"assembly", "assembly_preview_image", Stored::Preview, kMaxPreviewPixels},
    {"door", "door_door_name", Stored::ItemName, kMaxLineLength},
    {"door", "door_door_notes", Stored::Note, kMaxNoteLength},
    {"door", "door_preview_image", Stored::Preview, kMaxPreviewPixels},
    {"drawer", "drawer_drawer_name", Stored::ItemName, kMaxLineLength},
    {"drawer", "drawer_drawer_notes", Stored::Note, kMaxNoteLength},
    {"drawer", "drawer_preview_image", Stored::Preview, kMaxPreviewPixels},
    {"hardware", "hardware_hardware_name", Stored::ItemName, kMaxLineLength},
    {"hardware", "hardware_hardware_notes", Stored::Note, kMaxNoteLength},
    {"hardware", "hardware_preview_image", Stored::Preview, kMaxPreviewPixels},
    {"board", "board_board_name", Stored::ItemName, kMaxLineLength},
    {"board", "board_board_notes", Stored::Note, kMaxNoteLength},
    {"board", "board_preview_image", Stored::Preview, kMaxPreviewPixels},
    {"board", "board_auxiliary_data", Stored::Json, kMaxAuxiliaryDataBytes},
    {"hole", "hole_hole_name", Stored::Name, kMaxLineLength},
    {"hole", "hole_notes", Stored::Note, kMaxNoteLength},
    {"joinery", "joinery_joinery_name", Stored::Name, kMaxLineLength},
    {"joinery", "joinery_notes", Stored::Note, kMaxNoteLength},
    {"contouring", "contouring_notes", Stored::Note, kMaxNoteLength},
    {"dimension_drawing", "dimension_drawing_name", Stored::Name, kMaxLineLength},
    {"dimension_drawing", "dimension_drawing_preview_image", Stored::Preview, kMaxPreviewPixels},
    {"material", "material_name", Stored::Name, kMaxMaterialNameLength},
    {"images", "path", Stored::Path, kMaxStoredPathLength},
    {"images", "hash", Stored::Hash, kMaxStoredHashLength},
    {"images", "image", Stored::MaterialPicture, kMaxMaterialPicturePixels},
    {"stock_suppliers", "name", Stored::Name, kMaxLineLength},
    // The report tables, made anew before each report from a stock size's supplier, a material's
    // name and kind, and a board's name.
    {"purchase_list", "sheet_supplier", Stored::Name, kMaxLineLength},
    {"purchase_list", "sheet_name", Stored::Name, kMaxLineLength},
    {"purchase_list", "sheet_type", Stored::Name, kMaxLineLength},
    {"optimized_layouts", "piece_name", Stored::Name, kMaxLineLength},
};

// A note an older version let in (its import took texts of 16 MiB) stays in the database it
// is kept in: the database and its backups hold notes to this, typing and an exchange file to
// kMaxNoteLength. Panels show such a note in part (kMaxShownNoteLength) and keep it whole.
constexpr long long kMaxKeptNoteLength = 16LL << 20;
// The text rule of a database the program keeps (the live file, a backup of it): each column its
// bound, a note what an older version may have kept in it.
constexpr long long keptMost(const StoredColumn& column)
{
    return column.kind == Stored::Note ? kMaxKeptNoteLength : column.most;
}

} // namespace EditLimits

/*
 * Holds the strings shared by code that reads or writes report settings as XML. Being constexpr
 * arrays at namespace scope, they have internal linkage, so several sources can include the header
 * without a separate definition. XML names are case-sensitive, so a changed string no longer
 * matches settings that carry the old spelling.
 */
#pragma once

// Element and attribute names of the report settings file.
namespace reporting {

constexpr const char TAG_ROOT_ELEMENT[] = "reporting";
constexpr const char TAG_PARTS_LIST[] = "parts_list";
constexpr const char TAG_PURCHASE_LIST[] = "purchase_list";
constexpr const char TAG_IMAGES[] = "images";
constexpr const char TAG_OPTIMIZED_LAYOUTS[] = "optimized_layouts";
constexpr const char TAG_CONFIGURATION[] = "configuration";
constexpr const char TAG_FIELDS[] = "fields";
constexpr const char TAG_FIELD[] = "field";
constexpr const char TAG_ORDER_BY[] = "order_by";
constexpr const char TAG_WHERE_CLAUSE[] = "where_clause";
constexpr const char TAG_PREVIEW_OPTIONS[] = "preview_options";
constexpr const char TAG_FONT[] = "font";
constexpr const char TAG_PAGE_MARKERS[] = "page_markers";
constexpr const char TAG_PAGE_PARAMETERS[] = "page_parameters";
constexpr const char TAG_VIEWS[] = "views";
constexpr const char TAG_VIEW[] = "view";
constexpr const char TAG_LAYOUT_HEADER[] = "header";
constexpr const char TAG_LAYOUT_FOOTER[] = "footer";
constexpr const char ATTR_NUMBER_OF_COLUMNS[] = "number_of_columns";
constexpr const char ATTR_NUMBER_OF_ROWS[] = "number_of_rows";
constexpr const char ATTR_SAVE_PATH[] = "save_path";
constexpr const char ATTR_NAME[] = "name";
constexpr const char ATTR_ORDER[] = "order";
// This and ATTR_ORDER_DESC spell the two directions that go with ATTR_ORDER.
constexpr const char ATTR_ORDER_ASC[] = "asc";
constexpr const char ATTR_ORDER_DESC[] = "desc";
constexpr const char ATTR_VALUE[] = "value";
constexpr const char ATTR_FONT_FACE[] = "face";
constexpr const char ATTR_FONT_COLOR[] = "color";
constexpr const char ATTR_BOLD[] = "bold";
constexpr const char ATTR_ITALIC[] = "italic";
constexpr const char ATTR_UNDERLINE[] = "underline";
constexpr const char ATTR_SIZE[] = "size";
constexpr const char ATTR_ORIENTATION[] = "orientation";
// This string and the next begin with a capital, unlike the others here, so an exact comparison
// with "landscape" fails.
constexpr const char ATTR_ORIENTATION_LANDSCAPE[] = "Landscape";
constexpr const char ATTR_ORIENTATION_PORTRAIT[] = "Portrait";
constexpr const char ATTR_LEFT[] = "left";
constexpr const char ATTR_CENTER[] = "center";
constexpr const char ATTR_RIGHT[] = "right";
// LEFT_VIEW and RIGHT_VIEW hold the same text as ATTR_LEFT and ATTR_RIGHT but are separate
// constants, so one pair can change without the other.
constexpr const char BACK_VIEW[] = "back";
constexpr const char TOP_VIEW[] = "top";
constexpr const char LEFT_VIEW[] = "left";
constexpr const char RIGHT_VIEW[] = "right";
constexpr const char FRONT_VIEW[] = "front";
constexpr const char BOTTOM_VIEW[] = "bottom";

} // namespace reporting

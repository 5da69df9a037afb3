/*
 * Supplies the two entries of a small cabinet model: the template declares the parameters and
 * their values, and the stylesheet takes them by the same names and writes the cabinet.
 */
#include "CabinetModel.h"

namespace cabinetwizard_test {

QByteArray cabinetTemplate()
{
    // The inner quotes around oil and wax make the values XPath string literals; without them they
    // would be read as element names.
    return "<cabinet><property name=\"width\">600</property>"
           "<property name=\"doorWidth\" group=\"Cabinet;Doors\">596</property>"
           "<property name=\"panelLeft\" group=\"Doors\">0</property>"
           "<selection_list name=\"finish\"><item id=\"oil\" value=\"'oil'\"/><item id=\"wax\" value=\"'wax'\"/>"
           "</selection_list></cabinet>";
}

QByteArray cabinetTransform()
{
    // A parameter here has to keep the name it has in the template. The door starts exactly as
    // wide as its panel, so a doorWidth of 595 or a panelLeft of 1 already puts part of the panel
    // outside.
    return R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="width" select="600"/>
<xsl:param name="doorWidth" select="596"/>
<xsl:param name="panelLeft" select="0"/>
<xsl:param name="finish" select="'none'"/>
<xsl:template match="/">
<assembly name="cab" readable_name="Cabinet">
  <dim><width><xsl:value-of select="$width"/></width><height>720</height><depth>560</depth></dim>
  <board name="side" readable_name="Side"><dim><width>18</width><height>720</height><depth>542</depth></dim>
    <loc><front>18</front></loc></board>
  <board name="shelf" readable_name="Shelf"><dim><width>564</width><height>18</height><depth>540</depth></dim>
    <loc><left>18</left><bottom>300</bottom><front>18</front></loc><orientation>h</orientation></board>
  <door name="door" readable_name="Front door">
    <dim><width><xsl:value-of select="$doorWidth"/></width><height>700</height><depth>18</depth></dim>
    <board name="panel" readable_name="Panel"><dim><width>596</width><height>700</height><depth>18</depth></dim>
      <loc><left><xsl:value-of select="$panelLeft"/></left></loc><orientation>f</orientation></board>
  </door>
</assembly>
</xsl:template>
</xsl:stylesheet>)";
}

} // namespace cabinetwizard_test

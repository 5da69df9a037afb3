<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="width" select="600"/>
<xsl:param name="height" select="720"/>
<xsl:param name="depth" select="560"/>
<xsl:param name="thickness" select="18"/>
<xsl:param name="door" select="1"/>
<xsl:template match="/">
<xsl:variable name="inner" select="$width - 2 * $thickness"/>
<assembly name="cabinet" readable_name="Cabinet">
  <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height><depth><xsl:value-of select="$depth"/></depth></dim>
  <board name="leftSide" readable_name="Left side">
    <dim><width><xsl:value-of select="$thickness"/></width><height><xsl:value-of select="$height"/></height><depth><xsl:value-of select="$depth"/></depth></dim>
    <loc><left>0</left><bottom>0</bottom></loc><orientation>v</orientation>
  </board>
  <board name="rightSide" readable_name="Right side">
    <dim><width><xsl:value-of select="$thickness"/></width><height><xsl:value-of select="$height"/></height><depth><xsl:value-of select="$depth"/></depth></dim>
    <loc><left><xsl:value-of select="$width - $thickness"/></left><bottom>0</bottom></loc><orientation>v</orientation>
  </board>
  <board name="bottom" readable_name="Bottom">
    <dim><width><xsl:value-of select="$inner"/></width><height><xsl:value-of select="$thickness"/></height><depth><xsl:value-of select="$depth"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness"/></left><bottom>0</bottom></loc><orientation>h</orientation>
  </board>
  <board name="top" readable_name="Top">
    <dim><width><xsl:value-of select="$inner"/></width><height><xsl:value-of select="$thickness"/></height><depth><xsl:value-of select="$depth"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness"/></left><bottom><xsl:value-of select="$height - $thickness"/></bottom></loc><orientation>h</orientation>
  </board>
  <board name="back" readable_name="Back">
    <dim><width><xsl:value-of select="$inner"/></width><height><xsl:value-of select="$height - 2 * $thickness"/></height><depth><xsl:value-of select="$thickness"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness"/></left><bottom><xsl:value-of select="$thickness"/></bottom><front><xsl:value-of select="$depth - $thickness"/></front></loc><orientation>f</orientation>
  </board>
  <board name="shelf" readable_name="Shelf">
    <dim><width><xsl:value-of select="$inner"/></width><height><xsl:value-of select="$thickness"/></height><depth><xsl:value-of select="$depth - $thickness"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness"/></left><bottom><xsl:value-of select="floor($height div 2)"/></bottom></loc><orientation>h</orientation>
  </board>
  <xsl:if test="$door = 1">
  <door name="door" readable_name="Door">
    <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height><depth><xsl:value-of select="$thickness"/></depth></dim>
    <board name="doorPanel" readable_name="Door panel">
      <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height><depth><xsl:value-of select="$thickness"/></depth></dim>
      <orientation>f</orientation>
    </board>
  </door>
  </xsl:if>
</assembly>
</xsl:template>
</xsl:stylesheet>

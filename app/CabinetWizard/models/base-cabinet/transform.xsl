<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="width" select="600"/>
<xsl:param name="height" select="720"/>
<xsl:param name="depth" select="560"/>
<xsl:param name="thickness" select="18"/>
<xsl:param name="shelf_play" select="1"/>
<xsl:param name="door_reveal" select="2"/>
<xsl:param name="door_gap" select="3"/>
<xsl:param name="toe_height" select="100"/>
<xsl:param name="toe_depth" select="50"/>
<xsl:param name="door" select="1"/>
<xsl:template name="door">
  <xsl:param name="name"/>
  <xsl:param name="readable"/>
  <xsl:param name="left"/>
  <xsl:param name="doorWidth"/>
  <xsl:variable name="doorHeight" select="$height - $toe_height - $door_reveal"/>
  <door name="{$name}" readable_name="{$readable}">
    <dim><width><xsl:value-of select="$doorWidth"/></width><height><xsl:value-of select="$doorHeight"/></height><depth><xsl:value-of select="$thickness"/></depth></dim>
    <loc><left><xsl:value-of select="$left"/></left><bottom><xsl:value-of select="$toe_height + $door_reveal div 2"/></bottom></loc>
    <board name="{$name}Panel" readable_name="{$readable} panel">
      <dim><width><xsl:value-of select="$doorWidth"/></width><height><xsl:value-of select="$doorHeight"/></height><depth><xsl:value-of select="$thickness"/></depth></dim>
      <orientation>f</orientation>
    </board>
  </door>
</xsl:template>
<xsl:template match="/">
<xsl:variable name="inner" select="$width - 2 * $thickness"/>
<!-- The carcass stands on the toe space: its bottom at the toe height, the toe kick under it. -->
<xsl:variable name="floor" select="$toe_height"/>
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
    <loc><left><xsl:value-of select="$thickness"/></left><bottom><xsl:value-of select="$floor"/></bottom></loc><orientation>h</orientation>
  </board>
  <board name="top" readable_name="Top">
    <dim><width><xsl:value-of select="$inner"/></width><height><xsl:value-of select="$thickness"/></height><depth><xsl:value-of select="$depth"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness"/></left><bottom><xsl:value-of select="$height - $thickness"/></bottom></loc><orientation>h</orientation>
  </board>
  <board name="back" readable_name="Back">
    <dim><width><xsl:value-of select="$inner"/></width><height><xsl:value-of select="$height - $floor - 2 * $thickness"/></height><depth><xsl:value-of select="$thickness"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness"/></left><bottom><xsl:value-of select="$floor + $thickness"/></bottom><front><xsl:value-of select="$depth - $thickness"/></front></loc><orientation>f</orientation>
  </board>
  <!-- Narrower than the inside by its play on each side, so that it goes in. -->
  <board name="shelf" readable_name="Shelf">
    <dim><width><xsl:value-of select="$inner - 2 * $shelf_play"/></width><height><xsl:value-of select="$thickness"/></height><depth><xsl:value-of select="$depth - $thickness"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness + $shelf_play"/></left><bottom><xsl:value-of select="$floor + floor(($height - $floor) div 2)"/></bottom></loc><orientation>h</orientation>
  </board>
  <xsl:if test="$toe_height &gt; 0">
  <board name="toeKick" readable_name="Toe kick">
    <dim><width><xsl:value-of select="$inner"/></width><height><xsl:value-of select="$toe_height"/></height><depth><xsl:value-of select="$thickness"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness"/></left><bottom>0</bottom><front><xsl:value-of select="$toe_depth"/></front></loc><orientation>f</orientation>
  </board>
  </xsl:if>
  <!-- The doors keep their reveal to the cabinet's edges (half of it on each) and their gap to each other. -->
  <xsl:if test="$door = 1">
    <xsl:call-template name="door">
      <xsl:with-param name="name">door</xsl:with-param>
      <xsl:with-param name="readable">Door</xsl:with-param>
      <xsl:with-param name="left" select="$door_reveal div 2"/>
      <xsl:with-param name="doorWidth" select="$width - $door_reveal"/>
    </xsl:call-template>
  </xsl:if>
  <xsl:if test="$door = 2">
    <xsl:variable name="leaf" select="($width - $door_reveal - $door_gap) div 2"/>
    <xsl:call-template name="door">
      <xsl:with-param name="name">leftDoor</xsl:with-param>
      <xsl:with-param name="readable">Left door</xsl:with-param>
      <xsl:with-param name="left" select="$door_reveal div 2"/>
      <xsl:with-param name="doorWidth" select="$leaf"/>
    </xsl:call-template>
    <xsl:call-template name="door">
      <xsl:with-param name="name">rightDoor</xsl:with-param>
      <xsl:with-param name="readable">Right door</xsl:with-param>
      <xsl:with-param name="left" select="$door_reveal div 2 + $leaf + $door_gap"/>
      <xsl:with-param name="doorWidth" select="$leaf"/>
    </xsl:call-template>
  </xsl:if>
</assembly>
</xsl:template>
</xsl:stylesheet>

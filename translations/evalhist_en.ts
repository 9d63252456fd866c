<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>--idioma espera &quot;es&quot; o &quot;en&quot;, no «%1».</source>
        <translation>--idioma expects &quot;es&quot; or &quot;en&quot;, not «%1».</translation>
    </message>
</context>
</TS>

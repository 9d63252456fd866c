<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AppTitle</name>
    <message>
        <source>Evaluación Historica de Métodos Analíticos por Cartas de Control</source>
        <translation>Historical Evaluation of Analytical Methods by Control Charts</translation>
    </message>
</context>
<context>
    <name>ArchiveSummary</name>
    <message>
        <source>no existe</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>no es una carpeta</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>no hay permiso de acceso</source>
        <translation>access is not permitted</translation>
    </message>
    <message>
        <source>hay demasiados archivos abiertos</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>error de entrada y salida %1</source>
        <translation>input/output error %1</translation>
    </message>
    <message>
        <source>No se puede leer la carpeta «%1»: %2</source>
        <translation>Cannot read the folder «%1»: %2</translation>
    </message>
    <message>
        <source>etapa actual (%1 de %1): %2</source>
        <translation>current stage (%1 of %1): %2</translation>
    </message>
    <message>
        <source>todos</source>
        <translation>all</translation>
    </message>
    <message>
        <source>lote %1 (excluido)</source>
        <translation>lot %1 (excluded)</translation>
    </message>
    <message>
        <source>1 lote</source>
        <translation>1 lot</translation>
    </message>
    <message>
        <source>%1 lotes</source>
        <translation>%1 lots</translation>
    </message>
    <message>
        <source>%1, que no deja límites</source>
        <translation>%1, which has no limits</translation>
    </message>
    <message>
        <source>no se calcula</source>
        <translation>not calculated</translation>
    </message>
    <message>
        <source>clave %1</source>
        <translation>key %1</translation>
    </message>
    <message>
        <source> (fuera del registro de claves)</source>
        <translation> (outside the register of keys)</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Analista</source>
        <translation>Analyst</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Lotes de los límites</source>
        <translation>Lots of the limits</translation>
    </message>
    <message>
        <source>Límites con</source>
        <translation>Limits from</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>CV</source>
        <translation>CV</translation>
    </message>
    <message>
        <source>LIC</source>
        <translation>LCL</translation>
    </message>
    <message>
        <source>LSC</source>
        <translation>UCL</translation>
    </message>
    <message>
        <source>Lotes con señales (%1)</source>
        <translation>Lots with signals (%1)</translation>
    </message>
    <message>
        <source>Lotes con señales</source>
        <translation>Lots with signals</translation>
    </message>
    <message>
        <source>Número de lotes con señales</source>
        <translation>Number of lots with signals</translation>
    </message>
    <message>
        <source>N.º</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Cpk</source>
        <translation>Cpk</translation>
    </message>
    <message>
        <source>Ppk</source>
        <translation>Ppk</translation>
    </message>
    <message>
        <source>Historial</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Último guardado</source>
        <translation>Last saved</translation>
    </message>
    <message>
        <source>Guardado por</source>
        <translation>Saved by</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>señales en los lotes %1 (%2)</source>
        <translation>signals in lots %1 (%2)</translation>
    </message>
    <message>
        <source>no es capaz: Cpk = %1, menor que %2</source>
        <translation>not capable: Cpk = %1, less than %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>Página %1: %2</source>
        <translation>Page %1: %2</translation>
    </message>
</context>
<context>
    <name>CapabilityChart</name>
    <message>
        <source>Control de Calidad</source>
        <translation>Quality Control</translation>
    </message>
    <message>
        <source>Evaluación Histórica de Métodos Analíticos por Cartas de Control</source>
        <translation>Historical Evaluation of Analytical Methods by Control Charts</translation>
    </message>
    <message>
        <source>Capacidad del método</source>
        <translation>Method Capability</translation>
    </message>
    <message>
        <source>Línea: normal con la media y S general; </source>
        <translation>Line: normal with the mean and S overall; </translation>
    </message>
    <message>
        <source>A²: no aplica (hacen falta al menos %1 lotes)</source>
        <translation>A²: not applicable (at least %1 lots are needed)</translation>
    </message>
    <message>
        <source>A²: no aplica</source>
        <translation>A²: not applicable</translation>
    </message>
    <message>
        <source>Normal (S dentro)</source>
        <translation>Normal (S within)</translation>
    </message>
    <message>
        <source>Normal (S general)</source>
        <translation>Normal (S overall)</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Gráfica de probabilidad normal</source>
        <translation>Normal probability plot</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>LIE</source>
        <translation>LSL</translation>
    </message>
    <message>
        <source>Objetivo</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>LSE</source>
        <translation>USL</translation>
    </message>
    <message>
        <source>Realizó = </source>
        <translation>Performed by = </translation>
    </message>
    <message>
        <source>Revisó = </source>
        <translation>Reviewed by = </translation>
    </message>
    <message>
        <source>Nombre del Método = </source>
        <translation>Method Name = </translation>
    </message>
    <message>
        <source>Nombre del Analista = </source>
        <translation>Analyst Name = </translation>
    </message>
    <message>
        <source>Fecha = </source>
        <translation>Date = </translation>
    </message>
</context>
<context>
    <name>CapabilityData</name>
    <message>
        <source>No se calcula la capacidad: </source>
        <translation>The capability is not calculated: </translation>
    </message>
    <message>
        <source>la especificación no tiene límites.</source>
        <translation>the specification has no limits.</translation>
    </message>
    <message>
        <source>los límites y el objetivo van de -1E15 a 1E15 (%1 no).</source>
        <translation>the limits and the target go from -1E15 to 1E15 (%1 does not).</translation>
    </message>
    <message>
        <source>el límite inferior (%1) debe ser menor que el límite superior (%2).</source>
        <translation>the lower limit (%1) must be less than the upper limit (%2).</translation>
    </message>
    <message>
        <source>el objetivo (%1) debe ser mayor que el límite inferior (%2).</source>
        <translation>the target (%1) must be greater than the lower limit (%2).</translation>
    </message>
    <message>
        <source>el objetivo (%1) debe ser menor que el límite superior (%2).</source>
        <translation>the target (%1) must be less than the upper limit (%2).</translation>
    </message>
</context>
<context>
    <name>CapabilityLines</name>
    <message>
        <source>no aplica</source>
        <translation>not applicable</translation>
    </message>
    <message>
        <source>Datos del proceso</source>
        <translation>Process data</translation>
    </message>
    <message>
        <source>LIE</source>
        <translation>LSL</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>Objetivo</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>LSE</source>
        <translation>USL</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>S dentro</source>
        <translation>S within</translation>
    </message>
    <message>
        <source>S general</source>
        <translation>S overall</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Capacidad potencial (dentro)</source>
        <translation>Potential capability (within)</translation>
    </message>
    <message>
        <source>Capacidad global</source>
        <translation>Overall capability</translation>
    </message>
    <message>
        <source>Desempeño</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>&lt; LIE</source>
        <translation>&lt; LSL</translation>
    </message>
    <message>
        <source>&gt; LSE</source>
        <translation>&gt; USL</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Observado (%)</source>
        <translation>Observed (%)</translation>
    </message>
    <message>
        <source>Observado (ppm)</source>
        <translation>Observed (ppm)</translation>
    </message>
    <message>
        <source>Esperado dentro (ppm)</source>
        <translation>Expected within (ppm)</translation>
    </message>
    <message>
        <source>Esperado general (ppm)</source>
        <translation>Expected overall (ppm)</translation>
    </message>
    <message>
        <source>Normalidad (Anderson-Darling): </source>
        <translation>Normality (Anderson-Darling): </translation>
    </message>
    <message>
        <source>no aplica (hacen falta al menos %1 lotes)</source>
        <translation>not applicable (at least %1 lots are needed)</translation>
    </message>
    <message>
        <source>no aplica (todos los valores son iguales)</source>
        <translation>not applicable (all the values are equal)</translation>
    </message>
    <message>
        <source>los valores no siguen una distribución normal (p &lt; %1); los índices y los ppm esperados suponen que sí</source>
        <translation>the values do not follow a normal distribution (p &lt; %1); the indices and the expected ppm assume that they do</translation>
    </message>
    <message>
        <source>nada indica que los valores no sigan una distribución normal (p ≥ %1)</source>
        <translation>nothing indicates that the values do not follow a normal distribution (p ≥ %1)</translation>
    </message>
    <message>
        <source>Capacidad del método</source>
        <translation>Method Capability</translation>
    </message>
</context>
<context>
    <name>CapabilityLots</name>
    <message>
        <source>Capacidad con los lotes de la etapa actual (etapa %1): %2 a %3</source>
        <translation>Capability with the lots of the current stage (stage %1): %2 to %3</translation>
    </message>
    <message>
        <source>Capacidad con los lotes de los límites: %1 a %2</source>
        <translation>Capability with the lots of the limits: %1 to %2</translation>
    </message>
    <message>
        <source>Capacidad con los lotes %1 a %2</source>
        <translation>Capability with lots %1 to %2</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source> (1 excluido)</source>
        <translation> (1 excluded)</translation>
    </message>
    <message>
        <source> (%1 excluidos)</source>
        <translation> (%1 excluded)</translation>
    </message>
</context>
<context>
    <name>ChartImage</name>
    <message>
        <source>No se pudo dibujar la gráfica</source>
        <translation>The chart could not be drawn</translation>
    </message>
    <message>
        <source>Exportar imagen</source>
        <translation>Export Image</translation>
    </message>
    <message>
        <source>Tamaño de la imagen:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>Como la gráfica impresa (%1 × %2 mm)</source>
        <translation>As the printed chart (%1 × %2 mm)</translation>
    </message>
    <message>
        <source>Como la ventana (%1 × %2 píxeles)</source>
        <translation>As the window (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</source>
        <translation>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>%1
La imagen se guarda como .png, .svg o .pdf.</source>
        <translation>%1
The image is saved as .png, .svg or .pdf.</translation>
    </message>
</context>
<context>
    <name>ChartLoading</name>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Porcentaje Recuperado</source>
        <translation>Percent Recovery</translation>
    </message>
    <message>
        <source>Amplitud Movil</source>
        <translation>Moving Range</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--idioma espera &quot;es&quot; o &quot;en&quot;, no «%1».</source>
        <translation>--idioma expects &quot;es&quot; or &quot;en&quot;, not «%1».</translation>
    </message>
    <message>
        <source>Muestra esta ayuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Muestra la versión del programa.</source>
        <translation>Shows the program version.</translation>
    </message>
    <message>
        <source>Escribe en &lt;pdf&gt; el informe y las dos gráficas del método, sin ventanas (&quot;-&quot;: la salida estándar).</source>
        <translation>Writes the report and both charts of the method to &lt;pdf&gt;, without windows (&quot;-&quot;: standard output).</translation>
    </message>
    <message>
        <source>Escribe en &lt;csv&gt; los datos y resultados del método, sin ventanas (&quot;-&quot;: la salida estándar).</source>
        <translation>Writes the data and results of the method to &lt;csv&gt;, without windows (&quot;-&quot;: standard output).</translation>
    </message>
    <message>
        <source>Con --pdf, marca en las cartas las señales de estas reglas: &quot;1-4&quot;, &quot;1-8&quot;, &quot;1,5,7&quot; o &quot;no&quot; (sin marcas, por omisión). Con --resumen, las reglas cuyas señales se cuentan (por omisión &quot;1-4&quot;).</source>
        <translation>With --pdf, marks the signals of these rules on the charts: &quot;1-4&quot;, &quot;1-8&quot;, &quot;1,5,7&quot; or &quot;no&quot; (no marks, the default). With --resumen, the rules whose signals are counted (default &quot;1-4&quot;).</translation>
    </message>
    <message>
        <source>reglas</source>
        <translation>rules</translation>
    </message>
    <message>
        <source>Escribe con --csv y/o --pdf el resumen de todos los métodos (*.w10) de &lt;carpeta&gt; y de sus subcarpetas, sin ventanas: una fila por método con sus límites, señales, capacidad e historial.</source>
        <translation>Writes with --csv and/or --pdf the summary of all methods (*.w10) in &lt;folder&gt; and its subfolders, without windows: one row per method with its limits, signals, capability and history.</translation>
    </message>
    <message>
        <source>carpeta</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Con --pdf, dibuja en la carta de control los límites de especificación del método (LIE y LSE), si los tiene.</source>
        <translation>With --pdf, draws the specification limits of the method (LSL and USL) on the control chart, if it has them.</translation>
    </message>
    <message>
        <source>Muestra el historial del método y si coincide con sus datos, sin ventanas (estado 0: íntegro; 1: no).</source>
        <translation>Shows the history of the method and whether it matches its data, without windows (status 0: intact; 1: not).</translation>
    </message>
    <message>
        <source>Con --verify, dice de qué versión del historial es una página impresa con esta huella (el SHA-256 de su línea de trazabilidad).</source>
        <translation>With --verify, tells which version of the history a printed page with this fingerprint (the SHA-256 of its traceability line) belongs to.</translation>
    </message>
    <message>
        <source>Crea la firma de la cuenta con el nombre que se imprime, protegida por una frase de paso que se pide dos veces, y escribe dónde quedó su clave pública.</source>
        <translation>Creates the account&apos;s signature with the name to print, protected by a passphrase asked twice, and writes where its public key was saved.</translation>
    </message>
    <message>
        <source>nombre</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Firma el método con la firma de la cuenta: &quot;Realizó&quot;, &quot;Revisó&quot; o &quot;Aprobó&quot;; pide la frase de paso.</source>
        <translation>Signs the method with the account&apos;s signature: &quot;Realizó&quot; (performed by), &quot;Revisó&quot; (reviewed by) or &quot;Aprobó&quot; (approved by); asks for the passphrase.</translation>
    </message>
    <message>
        <source>significado</source>
        <translation>meaning</translation>
    </message>
    <message>
        <source>Con --nueva-clave, crea una clave nueva para una cuenta que perdió la suya (la anterior queda apartada; el responsable del registro retira su entrada).</source>
        <translation>With --nueva-clave, creates a new key for an account that lost its own (the old one is set aside; the keeper of the register retires its entry).</translation>
    </message>
    <message>
        <source>Cambia la frase de paso de la firma de la cuenta: pide la actual y la nueva dos veces.</source>
        <translation>Changes the passphrase of the account&apos;s signature: asks for the current one and for the new one twice.</translation>
    </message>
    <message>
        <source>Muestra el registro de firmantes del laboratorio tal como lo lee el programa (estado 0: sin problemas; 1: con alguno).</source>
        <translation>Shows the laboratory&apos;s register of signers as the program reads it (status 0: no problems; 1: some).</translation>
    </message>
    <message>
        <source>Con --nueva-clave, --cambiar-frase o --firmar, lee cada frase de paso de una línea de la entrada estándar.</source>
        <translation>With --nueva-clave, --cambiar-frase or --firmar, reads each passphrase from a line of standard input.</translation>
    </message>
    <message>
        <source>El idioma de los textos: &quot;es&quot; (español) o &quot;en&quot; (inglés); por omisión el elegido en Opciones, si no el de la sesión. Los números y las fechas siguen la configuración regional de la sesión.</source>
        <translation>The language of the texts: &quot;es&quot; (Spanish) or &quot;en&quot; (English); by default the one chosen in Options, otherwise the session&apos;s. Numbers and dates follow the regional settings of the session.</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Con --pdf, sin la línea de trazabilidad al pie de cada página.</source>
        <translation>With --pdf, without the traceability line at the foot of each page.</translation>
    </message>
    <message>
        <source>Evaluación histórica de métodos analíticos por cartas de control.
Sin opciones abre la ventana del programa con el método indicado.</source>
        <translation>Historical evaluation of analytical methods by control charts.
Without options, opens the program window with the given method.</translation>
    </message>
    <message>
        <source>archivo.w10</source>
        <translation>file.w10</translation>
    </message>
    <message>
        <source>El método; con --pdf o --csv, uno solo.</source>
        <translation>The method; with --pdf or --csv, only one.</translation>
    </message>
    <message>
        <source>[archivo.w10...]</source>
        <translation>[file.w10...]</translation>
    </message>
    <message>
        <source>%1 se indica una sola vez.</source>
        <translation>%1 is given only once.</translation>
    </message>
    <message>
        <source>Falta el nombre del archivo de %1.</source>
        <translation>The file name of %1 is missing.</translation>
    </message>
    <message>
        <source>Reglas no válidas en --senales: «%1» (por ejemplo &quot;1-4&quot;, &quot;1,5,7&quot; o &quot;no&quot;; las reglas van de 1 a %2).</source>
        <translation>Rules not valid in --senales: «%1» (for example &quot;1-4&quot;, &quot;1,5,7&quot; or &quot;no&quot;; the rules go from 1 to %2).</translation>
    </message>
    <message>
        <source>--resumen no se combina con --verify.</source>
        <translation>--resumen does not combine with --verify.</translation>
    </message>
    <message>
        <source>--especificacion no vale con --resumen.</source>
        <translation>--especificacion does not apply with --resumen.</translation>
    </message>
    <message>
        <source>Con --resumen no se indica ningún método: se resumen todos los de la carpeta.</source>
        <translation>With --resumen no method is given: all methods of the folder are summarized.</translation>
    </message>
    <message>
        <source>--resumen se indica una sola vez.</source>
        <translation>--resumen is given only once.</translation>
    </message>
    <message>
        <source>Falta la carpeta de --resumen.</source>
        <translation>The folder of --resumen is missing.</translation>
    </message>
    <message>
        <source>Falta la salida del resumen: --csv, --pdf o las dos.</source>
        <translation>The output of the summary is missing: --csv, --pdf or both.</translation>
    </message>
    <message>
        <source>Las opciones se ven con «evalhist --help».</source>
        <translation>The options are shown by «evalhist --help».</translation>
    </message>
    <message>
        <source>--reemplazar sólo vale con --nueva-clave.</source>
        <translation>--reemplazar applies only with --nueva-clave.</translation>
    </message>
    <message>
        <source>--nueva-clave, --cambiar-frase, --firmar y --registro no se combinan con otras órdenes.</source>
        <translation>--nueva-clave, --cambiar-frase, --firmar and --registro do not combine with other commands.</translation>
    </message>
    <message>
        <source>--nueva-clave, --cambiar-frase, --firmar y --registro van en órdenes separadas.</source>
        <translation>--nueva-clave, --cambiar-frase, --firmar and --registro go in separate commands.</translation>
    </message>
    <message>
        <source>--%1 no lleva archivos.</source>
        <translation>--%1 takes no files.</translation>
    </message>
    <message>
        <source>--clave-stdin no vale con --registro.</source>
        <translation>--clave-stdin does not apply with --registro.</translation>
    </message>
    <message>
        <source>--nueva-clave no lleva archivos.</source>
        <translation>--nueva-clave takes no files.</translation>
    </message>
    <message>
        <source>Falta el nombre del firmante en --nueva-clave.</source>
        <translation>The signer&apos;s name is missing in --nueva-clave.</translation>
    </message>
    <message>
        <source>Falta el archivo del método.</source>
        <translation>The method file is missing.</translation>
    </message>
    <message>
        <source>Sólo se firma un método a la vez.</source>
        <translation>Only one method is signed at a time.</translation>
    </message>
    <message>
        <source>--firmar espera el significado de la firma: &quot;Realizó&quot;, &quot;Revisó&quot; o &quot;Aprobó&quot;.</source>
        <translation>--firmar expects the meaning of the signature: &quot;Realizó&quot;, &quot;Revisó&quot; or &quot;Aprobó&quot;.</translation>
    </message>
    <message>
        <source>--clave-stdin sólo vale con --nueva-clave, --cambiar-frase o --firmar.</source>
        <translation>--clave-stdin applies only with --nueva-clave, --cambiar-frase or --firmar.</translation>
    </message>
    <message>
        <source>--sin-traza no vale: el laboratorio fija la trazabilidad en las impresiones en «%1» ([bloqueo]).</source>
        <translation>--sin-traza does not apply: the laboratory sets the traceability on printouts in «%1» ([bloqueo]).</translation>
    </message>
    <message>
        <source>--verify no se combina con --pdf ni con --csv.</source>
        <translation>--verify does not combine with --pdf or --csv.</translation>
    </message>
    <message>
        <source>Sólo se verifica un método a la vez.</source>
        <translation>Only one method is verified at a time.</translation>
    </message>
    <message>
        <source>--huella espera los 64 dígitos hexadecimales de un SHA-256.</source>
        <translation>--huella expects the 64 hexadecimal digits of a SHA-256.</translation>
    </message>
    <message>
        <source>--huella sólo vale con --verify.</source>
        <translation>--huella applies only with --verify.</translation>
    </message>
    <message>
        <source>--%1 sólo vale con --pdf.</source>
        <translation>--%1 applies only with --pdf.</translation>
    </message>
    <message>
        <source>Sólo se procesa un método a la vez.</source>
        <translation>Only one method is processed at a time.</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Amplitud móvil (lote anterior a este)</source>
        <translation>Moving range (from the previous lot to this one)</translation>
    </message>
    <message>
        <source>Identificación</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Media de la etapa</source>
        <translation>Mean of the stage</translation>
    </message>
    <message>
        <source>Límite superior de control de la etapa</source>
        <translation>Upper control limit of the stage</translation>
    </message>
    <message>
        <source>Límite inferior de control de la etapa</source>
        <translation>Lower control limit of the stage</translation>
    </message>
    <message>
        <source>Exclusión</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>no se usa</source>
        <translation>not used</translation>
    </message>
    <message>
        <source>excluido: %1</source>
        <translation>excluded: %1</translation>
    </message>
    <message>
        <source>Media aritmética</source>
        <translation>Arithmetic mean</translation>
    </message>
    <message>
        <source>Límite superior de control</source>
        <translation>Upper control limit</translation>
    </message>
    <message>
        <source>Límite inferior de control</source>
        <translation>Lower control limit</translation>
    </message>
    <message>
        <source>Amplitud promedio</source>
        <translation>Average range</translation>
    </message>
    <message>
        <source>Límite superior de control de la amplitud</source>
        <translation>Moving range upper limit</translation>
    </message>
    <message>
        <source>Desviación estándar</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>Coeficiente de variación</source>
        <translation>Coefficient of variation</translation>
    </message>
    <message>
        <source>Archivo de origen</source>
        <translation>Source file</translation>
    </message>
    <message>
        <source>SHA-256 del archivo de origen</source>
        <translation>SHA-256 of the source file</translation>
    </message>
</context>
<context>
    <name>DeskJetReport</name>
    <message>
        <source>EVALUACIÓN HISTÓRICA DE MÉTODOS ANALÍTICOS POR CARTAS DE CONTROL</source>
        <translation>HISTORICAL EVALUATION OF ANALYTICAL METHODS BY CONTROL CHARTS</translation>
    </message>
    <message>
        <source>INFORMACIÓN GENERAL</source>
        <translation>GENERAL INFORMATION</translation>
    </message>
    <message>
        <source>VALORES DE LA AMPLITUD MÓVIL DEL PORCENTAJE RECUPERADO DE LOS LOTES</source>
        <translation>MOVING RANGE VALUES OF THE PERCENT RECOVERY OF THE LOTS</translation>
    </message>
    <message>
        <source>Amplitud Móvil %1= %2</source>
        <translation>Moving Range %1= %2</translation>
    </message>
    <message>
        <source>LÍMITES DE CONTROL PARA EL PORCENTAJE DE RECOBRO DE LOS LOTES</source>
        <translation>CONTROL LIMITS FOR THE PERCENT RECOVERY OF THE LOTS</translation>
    </message>
    <message>
        <source>MEDIA ARITMÉTICA = </source>
        <translation>ARITHMETIC MEAN = </translation>
    </message>
    <message>
        <source>LÍMITE SUPERIOR DE CONTROL = </source>
        <translation>UPPER CONTROL LIMIT = </translation>
    </message>
    <message>
        <source>LÍMITE INFERIOR DE CONTROL = </source>
        <translation>LOWER CONTROL LIMIT = </translation>
    </message>
    <message>
        <source>LÍMITE DE CONTROL PARA LA AMPLITUD DEL PORCENTAJE DE RECOBRO DE LOS LOTES</source>
        <translation>CONTROL LIMIT FOR THE MOVING RANGE OF THE PERCENT RECOVERY OF THE LOTS</translation>
    </message>
    <message>
        <source>AMPLITUD PROMEDIO = </source>
        <translation>AVERAGE RANGE = </translation>
    </message>
    <message>
        <source>CÁLCULOS DE LA PRECISIÓN DEL PORCENTAJE DE RECOBRO DE LOS LOTES</source>
        <translation>PRECISION OF THE PERCENT RECOVERY OF THE LOTS</translation>
    </message>
    <message>
        <source>DESVIACIÓN ESTÁNDAR = </source>
        <translation>STANDARD DEVIATION = </translation>
    </message>
    <message>
        <source>COEFICIENTE DE VARIACIÓN = </source>
        <translation>COEFFICIENT OF VARIATION = </translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ExcludedNote</name>
    <message>
        <source>; excluidos: </source>
        <translation>; excluded: </translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Exportar datos</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Comma-separated values (*.csv)</translation>
    </message>
</context>
<context>
    <name>ExtraData</name>
    <message>
        <source>El archivo del método guarda después de sus datos algo que esta versión de evalhist no sabe leer (de una versión más nueva, o dañado): se conserva tal como está, y las anotaciones del método no se pueden cambiar.</source>
        <translation>The method file holds something after its data that this version of evalhist cannot read (from a newer version, or damaged): it is kept as it is, and the method&apos;s annotations cannot be changed.</translation>
    </message>
</context>
<context>
    <name>Fdatos</name>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source> y </source>
        <translation> and </translation>
    </message>
    <message>
        <source>del lote %1</source>
        <translation>of lot %1</translation>
    </message>
    <message>
        <source>de los lotes %1</source>
        <translation>of lots %1</translation>
    </message>
    <message>
        <source>Lote %1</source>
        <translation>Lot %1</translation>
    </message>
</context>
<context>
    <name>FieldChecks</name>
    <message>
        <source>Falta capturar el número de lotes.</source>
        <translation>The number of lots has not been entered.</translation>
    </message>
    <message>
        <source>El valor de captura no es un valor numérico.</source>
        <translation>The value entered is not a numeric value.</translation>
    </message>
    <message>
        <source>Falta el dato %1</source>
        <translation>Value %1 is missing</translation>
    </message>
    <message>
        <source>El dato del Lote%1 no es un valor numérico.</source>
        <translation>The value of Lot%1 is not a numeric value.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>el archivo no existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>el nombre no es válido</source>
        <translation>the name is not valid</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>no hay permiso de acceso</source>
        <translation>access is not permitted</translation>
    </message>
    <message>
        <source>el sistema de archivos es de sólo lectura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>el archivo está en uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>hay demasiados archivos abiertos</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>hay demasiados enlaces simbólicos en la ruta</source>
        <translation>there are too many symbolic links in the path</translation>
    </message>
    <message>
        <source>quien leía la salida la cerró antes del final</source>
        <translation>the reader of the output closed it before the end</translation>
    </message>
    <message>
        <source>error de entrada y salida %1</source>
        <translation>input/output error %1</translation>
    </message>
    <message>
        <source>No se puede crear un archivo nuevo en la carpeta «%1», donde se escribe antes de reemplazar «%2»: el archivo no se ha modificado.</source>
        <translation>A new file cannot be created in the folder «%1», where the file is written before it replaces «%2»: the file has not been changed.</translation>
    </message>
    <message>
        <source>«%1» no es un archivo normal (es un dispositivo, una tubería o un socket) y no se abre.</source>
        <translation>«%1» is not a regular file (it is a device, a pipe or a socket) and is not opened.</translation>
    </message>
    <message>
        <source>«%1» mide %2 bytes: %3 no pasa de %4 MiB (%5 bytes), y este no se abre.</source>
        <translation>«%1» is %2 bytes long: %3 holds no more than %4 MiB (%5 bytes), and this one is not opened.</translation>
    </message>
    <message>
        <source>«%1» creció mientras se leía y no se abre.</source>
        <translation>«%1» grew while it was being read and is not opened.</translation>
    </message>
    <message>
        <source>un archivo de método</source>
        <translation>a method file</translation>
    </message>
    <message>
        <source>un archivo de datos para importar</source>
        <translation>a data file to import</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>No se encontró el archivo de ayuda %1.</source>
        <translation>The help file %1 was not found.</translation>
    </message>
    <message>
        <source>No se pudo abrir el archivo de ayuda %1.</source>
        <translation>The help file %1 could not be opened.</translation>
    </message>
</context>
<context>
    <name>HistoryPrint</name>
    <message>
        <source>Historial del método: %1</source>
        <translation>Method history: %1</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>ImportChooser</name>
    <message>
        <source>Archivo: %1 (codificación: %2)</source>
        <translation>File: %1 (encoding: %2)</translation>
    </message>
    <message>
        <source>Tabulador</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Punto y coma (;)</source>
        <translation>Semicolon (;)</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>Ninguno (una sola columna)</source>
        <translation>None (a single column)</translation>
    </message>
    <message>
        <source>Punto (.)</source>
        <translation>Point (.)</translation>
    </message>
    <message>
        <source>Separador de &amp;campos:</source>
        <translation>&amp;Field separator:</translation>
    </message>
    <message>
        <source>Separador &amp;decimal:</source>
        <translation>&amp;Decimal mark:</translation>
    </message>
    <message>
        <source>La &amp;primera fila es un encabezado y no se importa</source>
        <translation>The first &amp;row is a heading and is not imported</translation>
    </message>
    <message>
        <source>Primeras filas:</source>
        <translation>First rows:</translation>
    </message>
    <message>
        <source>Columna de &amp;valores:</source>
        <translation>&amp;Values column:</translation>
    </message>
    <message>
        <source>Columna de &amp;identidad del lote:</source>
        <translation>Lot &amp;identity column:</translation>
    </message>
    <message>
        <source>(ninguna)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Elija para la identidad del lote una columna distinta de la de los valores.</source>
        <translation>Choose a column for the lot identity other than the one of the values.</translation>
    </message>
    <message>
        <source>Ningún valor.</source>
        <translation>No value.</translation>
    </message>
    <message>
        <source>1 valor, para el lote %1.</source>
        <translation>1 value, for lot %1.</translation>
    </message>
    <message>
        <source>%1 valores, para los lotes %2 a %3.</source>
        <translation>%1 values, for lots %2 to %3.</translation>
    </message>
    <message>
        <source> Sin un valor numérico: lote %1 (la captura lo señalará).</source>
        <translation> Without a numeric value: lot %1 (the capture window will point it out).</translation>
    </message>
    <message>
        <source> Sin un valor numérico: lotes %1 (la captura los señalará).</source>
        <translation> Without a numeric value: lots %1 (the capture window will point them out).</translation>
    </message>
    <message>
        <source>Columna %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>
(valores)</source>
        <translation>
(values)</translation>
    </message>
    <message>
        <source>
(identidad)</source>
        <translation>
(identity)</translation>
    </message>
    <message>
        <source>Encabezado</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Lote %1</source>
        <translation>Lot %1</translation>
    </message>
</context>
<context>
    <name>LaserReport</name>
    <message>
        <source>Evaluación Histórica de Métodos Analíticos por Cartas de Control</source>
        <translation>Historical Evaluation of Analytical Methods by Control Charts</translation>
    </message>
    <message>
        <source>Información General</source>
        <translation>General Information</translation>
    </message>
    <message>
        <source>Valores de la Amplitud Móvil del Porcentaje Recuperado de los Lotes</source>
        <translation>Moving Range Values of the Percent Recovery of the Lots</translation>
    </message>
    <message>
        <source>Amplitud Móvil  %1 =  %2</source>
        <translation>Moving Range  %1 =  %2</translation>
    </message>
    <message>
        <source>Límites de Control para el porcentaje de Recobro de los Lotes</source>
        <translation>Control Limits for the Percent Recovery of the Lots</translation>
    </message>
    <message>
        <source>Media Aritmética = </source>
        <translation>Arithmetic Mean = </translation>
    </message>
    <message>
        <source>Límite Superior de Control = </source>
        <translation>Upper Control Limit = </translation>
    </message>
    <message>
        <source>Límite Inferior de Control = </source>
        <translation>Lower Control Limit = </translation>
    </message>
    <message>
        <source>Límite de Control para la Amplitud del Porcentaje de Recobro de lo Lotes</source>
        <translation>Control Limit for the Moving Range of the Percent Recovery of the Lots</translation>
    </message>
    <message>
        <source>Amplitud Promedio = </source>
        <translation>Average Range = </translation>
    </message>
    <message>
        <source>Cálculos de la Precisión del Porcentaje de Recobro de los Lotes</source>
        <translation>Precision of the Percent Recovery of the Lots</translation>
    </message>
    <message>
        <source>Desviación Estándar = </source>
        <translation>Standard Deviation = </translation>
    </message>
    <message>
        <source>Coeficiente de Variación = </source>
        <translation>Coefficient of Variation = </translation>
    </message>
</context>
<context>
    <name>LotAnnotations</name>
    <message>
        <source>%1 del lote %2 tiene %3 caracteres: no puede pasar de %4.</source>
        <translation>%1 of lot %2 has %3 characters: it cannot exceed %4.</translation>
    </message>
    <message>
        <source>La identificación</source>
        <translation>The identity</translation>
    </message>
    <message>
        <source>El motivo de exclusión</source>
        <translation>The reason for exclusion</translation>
    </message>
    <message>
        <source>El motivo de la etapa</source>
        <translation>The reason for the stage</translation>
    </message>
</context>
<context>
    <name>LotSelection</name>
    <message>
        <source>Los lotes del cálculo (%1 a %2) no están entre 1 y %3.</source>
        <translation>The lots of the calculation (%1 to %2) are not between 1 and %3.</translation>
    </message>
    <message>
        <source>El lote excluido %1 no está entre 1 y %2.</source>
        <translation>The excluded lot %1 is not between 1 and %2.</translation>
    </message>
    <message>
        <source>Quedan menos de dos lotes para calcular los límites.</source>
        <translation>Fewer than two lots are left to calculate the limits.</translation>
    </message>
    <message>
        <source>Ninguna amplitud móvil une dos lotes usados: no se pueden calcular los límites.</source>
        <translation>No moving range joins two lots in use: the limits cannot be calculated.</translation>
    </message>
    <message>
        <source>datos adicionales ilegibles: se calculan todos los lotes</source>
        <translation>extra data unreadable: all the lots are calculated</translation>
    </message>
    <message>
        <source>Límites calculados con los %1</source>
        <extracomment>%1: the lots, &quot;lotes 1 a 20; excluidos: 7, 12&quot;.</extracomment>
        <translation>Limits calculated with %1</translation>
    </message>
    <message>
        <source>lotes %1 a %2</source>
        <translation>lots %1 to %2</translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Crea,abre,guarda e imrpime un archivo</source>
        <translation>Creates, opens, saves and prints a file</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Archivo|Crea un nuevo archivo</source>
        <translation>File|Creates a new file</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Archivo|Abre un archivo ya existente</source>
        <translation>File|Opens an existing file</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Archivo|Cierra la ventana activa</source>
        <translation>File|Closes the active window</translation>
    </message>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Archivo|Guarda el archivo</source>
        <translation>File|Saves the file</translation>
    </message>
    <message>
        <source>Guar&amp;dar como...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Archivo|Guarda el archivo con un nuevo nombre y/o trayectoria</source>
        <translation>File|Saves the file under a new name and/or path</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Archivo|Imprime el archivo actual</source>
        <translation>File|Prints the current file</translation>
    </message>
    <message>
        <source>Lasser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Deskjet</source>
        <translation>Deskjet</translation>
    </message>
    <message>
        <source>&amp;Exportar datos (CSV)...</source>
        <translation>&amp;Export Data (CSV)...</translation>
    </message>
    <message>
        <source>Archivo|Exporta los datos y resultados a una hoja de cálculo</source>
        <translation>File|Exports the data and results to a spreadsheet</translation>
    </message>
    <message>
        <source>I&amp;mportar datos...</source>
        <translation>I&amp;mport Data...</translation>
    </message>
    <message>
        <source>Archivo|Importa los datos de una hoja de cálculo a un método nuevo</source>
        <translation>File|Imports the data of a spreadsheet into a new method</translation>
    </message>
    <message>
        <source>&amp;Historial del método</source>
        <translation>Method &amp;History</translation>
    </message>
    <message>
        <source>Archivo|Muestra quién guardó el método, cuándo y por qué, y si el archivo coincide con su historial</source>
        <translation>File|Shows who saved the method, when and why, and whether the file matches its history</translation>
    </message>
    <message>
        <source>Imprimir hist&amp;orial...</source>
        <translation>Print Histor&amp;y...</translation>
    </message>
    <message>
        <source>Archivo|Imprime el historial del método con sus cambios y firmas, para su revisión</source>
        <translation>File|Prints the method&apos;s history with its changes and signatures, for review</translation>
    </message>
    <message>
        <source>Mi &amp;firma...</source>
        <translation>My Signat&amp;ure...</translation>
    </message>
    <message>
        <source>Archivo|Crea la firma electrónica de la cuenta o muestra y exporta su clave pública</source>
        <translation>File|Creates the account&apos;s electronic signature, or shows and exports its public key</translation>
    </message>
    <message>
        <source>Fi&amp;rmar...</source>
        <translation>S&amp;ign...</translation>
    </message>
    <message>
        <source>Archivo|Firma el método guardado con la firma de la cuenta: realizó, revisó o aprobó</source>
        <translation>File|Signs the saved method with the account&apos;s signature: performed by, reviewed by or approved by</translation>
    </message>
    <message>
        <source>Res&amp;umen de una carpeta...</source>
        <translation>&amp;Folder Summary...</translation>
    </message>
    <message>
        <source>Archivo|Resume todos los métodos de una carpeta: límites, señales, capacidad e historial</source>
        <translation>File|Summarizes all methods of a folder: limits, signals, capability and history</translation>
    </message>
    <message>
        <source>&amp;Trazabilidad en las impresiones</source>
        <translation>&amp;Traceability on Printouts</translation>
    </message>
    <message>
        <source>Archivo|Imprime al pie de cada página el archivo, su huella, la fecha, el usuario y la versión</source>
        <translation>File|Prints at the foot of each page the file, its fingerprint, the date, the user and the version</translation>
    </message>
    <message>
        <source>&amp;Pedir el motivo al guardar</source>
        <translation>Ask for a &amp;Reason on Save</translation>
    </message>
    <message>
        <source>Archivo|Pregunta el motivo del cambio cada vez que se guarda el método</source>
        <translation>File|Asks for the reason for the change each time the method is saved</translation>
    </message>
    <message>
        <source>Opciones de&amp;l programa...</source>
        <translation>Pro&amp;gram Options...</translation>
    </message>
    <message>
        <source>Archivo|Elige el idioma de los textos del programa</source>
        <translation>File|Chooses the language of the program&apos;s texts</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Salir del módulo DOLN</source>
        <translation>Exit the DOLN module</translation>
    </message>
    <message>
        <source>&amp;Cálculos</source>
        <translation>&amp;Calculations</translation>
    </message>
    <message>
        <source>Cálculos de Precisión del sistema</source>
        <translation>System precision calculations</translation>
    </message>
    <message>
        <source>&amp;Amplitud movil</source>
        <translation>&amp;Moving Range</translation>
    </message>
    <message>
        <source>Cálculos|Cálcula la Amplitud Movil</source>
        <translation>Calculations|Calculates the moving range</translation>
    </message>
    <message>
        <source>&amp;Evaluación Historica</source>
        <translation>&amp;Historical Evaluation</translation>
    </message>
    <message>
        <source>Cálculos|Calcula la evaluación historica de métodos analíticos por cartas de control</source>
        <translation>Calculations|Calculates the historical evaluation of analytical methods by control charts</translation>
    </message>
    <message>
        <source>&amp;Señales fuera de control</source>
        <translation>&amp;Out-of-Control Signals</translation>
    </message>
    <message>
        <source>Cálculos|Busca las señales fuera de control en los lotes</source>
        <translation>Calculations|Looks for out-of-control signals in the lots</translation>
    </message>
    <message>
        <source>Gráfica de &amp;cartas de control</source>
        <translation>&amp;Control Chart</translation>
    </message>
    <message>
        <source>Cálculos|Presenta la Gráfica de carta de control </source>
        <translation>Calculations|Shows the control chart </translation>
    </message>
    <message>
        <source>&amp;Gráfica de Amplitud Movil</source>
        <translation>Moving Ran&amp;ge Chart</translation>
    </message>
    <message>
        <source>Cálculos|Presenta la Gráfica para la Amplitud Movil</source>
        <translation>Calculations|Shows the moving range chart</translation>
    </message>
    <message>
        <source>&amp;Informe</source>
        <translation>Re&amp;port</translation>
    </message>
    <message>
        <source>Cálculos|Presenta datos y resultados</source>
        <translation>Calculations|Shows the data and results</translation>
    </message>
    <message>
        <source>&amp;Ventana</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Arregla las ventanas presentes</source>
        <translation>Arranges the open windows</translation>
    </message>
    <message>
        <source>&amp;Mosaico</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>Ventana|Arregla las ventanas en mosaico</source>
        <translation>Window|Tiles the windows</translation>
    </message>
    <message>
        <source>&amp;Cascada</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Ventana|Arregla las ventanas en cascada</source>
        <translation>Window|Cascades the windows</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ayuda del módulo DOLN</source>
        <translation>Help of the DOLN module</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Ayuda|Presenta el contenido de la ayuda</source>
        <translation>Help|Shows the contents of the help</translation>
    </message>
    <message>
        <source>&amp;Buscar ayuda sobre...</source>
        <translation>&amp;Search Help On...</translation>
    </message>
    <message>
        <source>Ayuda|Busca ayuda sobre</source>
        <translation>Help|Searches the help for a subject</translation>
    </message>
    <message>
        <source>&amp;Acerca...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Ayuda|Presenta información del programa</source>
        <translation>Help|Shows information about the program</translation>
    </message>
    <message>
        <source>Nuevo|Crea un nuevo archivo</source>
        <translation>New|Creates a new file</translation>
    </message>
    <message>
        <source>Abrir|Abre un archivo ya existente</source>
        <translation>Open|Opens an existing file</translation>
    </message>
    <message>
        <source>Guardar|Guarda el archivo</source>
        <translation>Save|Saves the file</translation>
    </message>
    <message>
        <source>Imprimir en Lasser|Imprime el archivo actual</source>
        <translation>Print on Laser|Prints the current file</translation>
    </message>
    <message>
        <source>Imprimir en Deskjet|Imprime el Archivo Actual</source>
        <translation>Print on Deskjet|Prints the current file</translation>
    </message>
    <message>
        <source>Cerrar|Cierra la ventana activa</source>
        <translation>Close|Closes the active window</translation>
    </message>
    <message>
        <source>Salir|Salir del módulo Ev. Hist. de Met. Analít./ Cartas de Control</source>
        <translation>Exit|Exits the historical evaluation module</translation>
    </message>
    <message>
        <source>Mosaico|Arregla las ventanas en mosaico</source>
        <translation>Tile|Tiles the windows</translation>
    </message>
    <message>
        <source>Cascada|Arregla las ventanas en cascada</source>
        <translation>Cascade|Cascades the windows</translation>
    </message>
    <message>
        <source>Contenido|Presenta el contenido de la ayuda</source>
        <translation>Contents|Shows the contents of the help</translation>
    </message>
    <message>
        <source>M&amp;ostrar la especificación en la carta de control</source>
        <translation>Show the &amp;Specification on the Control Chart</translation>
    </message>
    <message>
        <source>Cálculos|Dibuja los límites de especificación en la carta de control</source>
        <translation>Calculations|Draws the specification limits on the control chart</translation>
    </message>
    <message>
        <source>&amp;Lotes del cálculo...</source>
        <translation>&amp;Lots of the Calculation...</translation>
    </message>
    <message>
        <source>Cálculos|Elige los lotes con los que se calculan los límites y anota su identificación</source>
        <translation>Calculations|Chooses the lots the limits are calculated from and notes their lot identity</translation>
    </message>
    <message>
        <source>E&amp;tapas...</source>
        <translation>S&amp;tages...</translation>
    </message>
    <message>
        <source>Cálculos|Divide los lotes en etapas, cada una con sus propios límites, tras un cambio en el método</source>
        <translation>Calculations|Divides the lots into stages, each with its own limits, after a change in the method</translation>
    </message>
    <message>
        <source>Límites de es&amp;pecificación...</source>
        <translation>Spec&amp;ification Limits...</translation>
    </message>
    <message>
        <source>Cálculos|Escribe los límites de especificación del método</source>
        <translation>Calculations|Enters the specification limits of the method</translation>
    </message>
    <message>
        <source>Capaci&amp;dad del método</source>
        <translation>Method C&amp;apability</translation>
    </message>
    <message>
        <source>Cálculos|Calcula la capacidad del método frente a su especificación</source>
        <translation>Calculations|Calculates the method capability against its specification</translation>
    </message>
</context>
<context>
    <name>MainFileCommands</name>
    <message>
        <source>Koldex v. w3.0 (*.w10)</source>
        <translation>Koldex v. w3.0 (*.w10)</translation>
    </message>
</context>
<context>
    <name>MethodDocument</name>
    <message>
        <source>el historial de %1 guardados ocupa unos %2 KiB; las identificaciones, exclusiones y demás datos, unos %3 KiB</source>
        <translation>the history of %1 saves takes about %2 KiB; the identities, exclusions and other data, about %3 KiB</translation>
    </message>
    <message>
        <source>Los datos del método miden %1 bytes: un método no pasa de 1 MiB (%2 bytes) antes de sus datos adicionales.</source>
        <translation>The method&apos;s data are %1 bytes long: a method holds no more than 1 MiB (%2 bytes) before its extra data.</translation>
    </message>
    <message>
        <source>Los datos adicionales del método miden %1 bytes: no pasan de 8 MiB (%2 bytes).</source>
        <translation>The method&apos;s extra data are %1 bytes long: they hold no more than 8 MiB (%2 bytes).</translation>
    </message>
    <message>
        <source>El método no se ha guardado: sus datos medirían %1 bytes y un archivo de método no guarda más de 1 MiB (%2 bytes) antes de sus datos adicionales.</source>
        <translation>The method has not been saved: its data would be %1 bytes long and a method file holds no more than 1 MiB (%2 bytes) before its extra data.</translation>
    </message>
    <message>
        <source>El método no se ha guardado: sus datos adicionales medirían %1 bytes y un archivo de método no guarda más de 8 MiB (%2 bytes) de ellos (%3).</source>
        <translation>The method has not been saved: its extra data would be %1 bytes long and a method file holds no more than 8 MiB (%2 bytes) of them (%3).</translation>
    </message>
    <message>
        <source> (último guardado: %1, %2)</source>
        <translation> (last saved: %1, %2)</translation>
    </message>
    <message>
        <source>«%1» no se ha escrito: mediría %2 bytes y un archivo de método no guarda más de 1 MiB de líneas y 8 MiB de datos adicionales.</source>
        <translation>«%1» has not been written: it would be %2 bytes long and a method file holds no more than 1 MiB of lines and 8 MiB of extra data.</translation>
    </message>
    <message>
        <source>«%1» lo tiene abierto %2: el método no se ha escrito.</source>
        <translation>«%1» is open by %2: the method has not been written.</translation>
    </message>
    <message>
        <source>«%1» cambió en el disco desde que se abrió o se leyó%2: el método no se ha escrito. Ábralo de nuevo para ver el cambio.</source>
        <translation>«%1» changed on the disk since it was opened or read%2: the method has not been written. Open it again to see the change.</translation>
    </message>
    <message>
        <source>«%1» apareció en el disco mientras se guardaba%2: el método no se ha escrito.</source>
        <translation>«%1» appeared on the disk while it was being saved%2: the method has not been written.</translation>
    </message>
    <message>
        <source>No se puede crear un archivo nuevo en la carpeta «%1», donde el método se escribe antes de reemplazar el archivo anterior: el método no se ha guardado y «%2» queda como estaba.</source>
        <translation>A new file cannot be created in the folder «%1», where the method is written before it replaces the earlier file: the method has not been saved and «%2» stays as it was.</translation>
    </message>
    <message>
        <source>historial que esta versión no lee</source>
        <translation>a history this version does not read</translation>
    </message>
    <message>
        <source>1 entrada</source>
        <translation>1 entry</translation>
    </message>
    <message>
        <source>%1 entradas</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source>«%1» es otro método con historial (%2%3): elija otro nombre.</source>
        <translation>«%1» is another method with a history (%2%3): choose another name.</translation>
    </message>
    <message>
        <source>; firmado por %1</source>
        <translation>; signed by %1</translation>
    </message>
</context>
<context>
    <name>MethodHistory</name>
    <message>
        <source>1 entrada</source>
        <translation>1 entry</translation>
    </message>
    <message>
        <source>%1 entradas</source>
        <translation>%1 entries</translation>
    </message>
    <message>
        <source>El historial del método no se puede leer.</source>
        <translation>The history of the method cannot be read.</translation>
    </message>
    <message>
        <source>El método no tiene historial.</source>
        <translation>The method has no history.</translation>
    </message>
    <message>
        <source>no válida</source>
        <translation>not valid</translation>
    </message>
    <message>
        <source>clave %1</source>
        <translation>key %1</translation>
    </message>
    <message>
        <source>%1, %2, clave %3</source>
        <translation>%1, %2, key %3</translation>
    </message>
    <message>
        <source>Firma de la entrada %1 (%2, %3, %4): %5.</source>
        <translation>Signature of entry %1 (%2, %3, %4): %5.</translation>
    </message>
    <message>
        <source>El historial cambió fuera de evalhist antes de su primera entrada.</source>
        <translation>The history changed outside evalhist before its first entry.</translation>
    </message>
    <message>
        <source>El historial cambió fuera de evalhist desde su primera entrada.</source>
        <translation>The history changed outside evalhist from its first entry on.</translation>
    </message>
    <message>
        <source>El historial cambió fuera de evalhist después de la entrada %1.</source>
        <translation>The history changed outside evalhist after entry %1.</translation>
    </message>
    <message>
        <source>El contenido cambió fuera de evalhist después de la entrada %1.</source>
        <translation>The content changed outside evalhist after entry %1.</translation>
    </message>
    <message>
        <source>La firma de la entrada %1 no es válida: ninguna entrada del historial queda respaldada.</source>
        <translation>The signature of entry %1 is not valid: no entry of the history remains vouched for.</translation>
    </message>
    <message>
        <source>La firma de la entrada %1 no es válida: el historial se sostiene hasta la entrada %2, la última firma válida.</source>
        <translation>The signature of entry %1 is not valid: the history holds up to entry %2, the last valid signature.</translation>
    </message>
    <message>
        <source>Historial íntegro: %1.</source>
        <translation>History intact: %1.</translation>
    </message>
    <message>
        <source>La entrada %1 cubre sólo las líneas del método: un cambio en sus identificaciones, exclusiones, lotes de los límites o especificación no se vería.</source>
        <translation>Entry %1 covers only the lines of the method: a change in its identities, exclusions, lots of the limits or specification would not be seen.</translation>
    </message>
    <message>
        <source>Desde la entrada %1 las entradas cubren todo el contenido del método; las anteriores, sólo sus líneas.</source>
        <translation>From entry %1 on, the entries cover the whole content of the method; the earlier ones, only its lines.</translation>
    </message>
    <message>
        <source>Hay firmas de claves que no están en el registro de claves del laboratorio.</source>
        <translation>There are signatures by keys that are not in the laboratory&apos;s register of keys.</translation>
    </message>
    <message>
        <source>La entrada %1 no está firmada: nada prueba quién la escribió.</source>
        <translation>Entry %1 is not signed: nothing proves who wrote it.</translation>
    </message>
    <message>
        <source>Firma: %1</source>
        <translation>Signature: %1</translation>
    </message>
    <message>
        <source>(sin motivo)</source>
        <translation>(no reason)</translation>
    </message>
    <message>
        <source>%1. %2 · %3 en %4 · evalhist %5 · %6</source>
        <translation>%1. %2 · %3 on %4 · evalhist %5 · %6</translation>
    </message>
    <message>
        <source>   Creación</source>
        <translation>   Creation</translation>
    </message>
    <message>
        <source>   Primera entrada</source>
        <translation>   First entry</translation>
    </message>
    <message>
        <source>   %1: «%2» → «%3»</source>
        <translation>   %1: «%2» → «%3»</translation>
    </message>
    <message>
        <source>Trazabilidad en las impresiones</source>
        <translation>Traceability on printouts</translation>
    </message>
    <message>
        <source>Pedir el motivo al guardar</source>
        <translation>Ask for a reason on save</translation>
    </message>
    <message>
        <source>%1 (%2) en la entrada %3</source>
        <translation>%1 (%2) in entry %3</translation>
    </message>
    <message>
        <source>El contenido actual es el que firmó %1.</source>
        <translation>The current content is the one signed by %1.</translation>
    </message>
    <message>
        <source> y </source>
        <translation> and </translation>
    </message>
    <message>
        <source>El contenido actual no está firmado: ninguna firma válida del registro lo cubre.</source>
        <translation>The current content is not signed: no valid signature of the register covers it.</translation>
    </message>
    <message>
        <source>después, las entradas no dicen qué cambió</source>
        <translation>after it, the entries do not say what changed</translation>
    </message>
    <message>
        <source>después cambiaron: %1</source>
        <translation>after it, these changed: %1</translation>
    </message>
    <message>
        <source>después cambió fuera de evalhist</source>
        <translation>after it, it changed outside evalhist</translation>
    </message>
    <message>
        <source>El contenido actual no está firmado: la última firma válida es la de la entrada %1 (%2, %3); %4.</source>
        <translation>The current content is not signed: the last valid signature is that of entry %1 (%2, %3); %4.</translation>
    </message>
    <message>
        <source>La entrada %1 no dice qué cambió.</source>
        <translation>Entry %1 does not say what changed.</translation>
    </message>
    <message>
        <source>La huella %1 no es de ninguna versión del historial.</source>
        <translation>The fingerprint %1 belongs to no version of the history.</translation>
    </message>
    <message>
        <source>La huella %1 es del archivo anterior a la primera entrada del historial.</source>
        <translation>The fingerprint %1 belongs to the file before the first entry of the history.</translation>
    </message>
    <message>
        <source>La huella %1 es de la versión de la entrada %2: %3 · %4.</source>
        <translation>The fingerprint %1 belongs to the version of entry %2: %3 · %4.</translation>
    </message>
</context>
<context>
    <name>MethodLock</name>
    <message>
        <source>esta misma ventana</source>
        <translation>this same window</translation>
    </message>
    <message>
        <source>otro usuario</source>
        <translation>another user</translation>
    </message>
    <message>
        <source>%1 en %2 desde %3</source>
        <translation>%1 on %2 since %3</translation>
    </message>
</context>
<context>
    <name>MethodRecord</name>
    <message>
        <source>Datos fuera de rango, 2-100 Lotes</source>
        <translation>Data out of range, 2-100 Lots</translation>
    </message>
    <message>
        <source>Lote %1</source>
        <translation>Lot %1</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lots</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Los datos adicionales de «%1» (identificaciones, exclusiones, lotes de los límites, especificación, historial) no se pueden leer: se conservan tal como están, y se calculan todos los lotes.</source>
        <translation>The extra data of «%1» (identities, exclusions, lots of the limits, specification, history) cannot be read: they are kept as they are, and all the lots are calculated.</translation>
    </message>
    <message>
        <source>«%1» se escribió con %2 como separador decimal: sus valores se leen así y se guardan tal como están.</source>
        <translation>«%1» was written with %2 as its decimal mark: its values are read that way and saved as they are.</translation>
    </message>
    <message>
        <source>el punto</source>
        <translation>the point</translation>
    </message>
    <message>
        <source>la coma</source>
        <translation>the comma</translation>
    </message>
    <message>
        <source>el valor «%1» no es un número.</source>
        <translation>the value «%1» is not a number.</translation>
    </message>
    <message>
        <source>«%1», lote %2: </source>
        <translation>«%1», lot %2: </translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>el archivo del método</source>
        <translation>the method file</translation>
    </message>
    <message>
        <source>la salida PDF</source>
        <translation>the PDF output</translation>
    </message>
    <message>
        <source>la salida CSV</source>
        <translation>the CSV output</translation>
    </message>
    <message>
        <source>la imagen exportada</source>
        <translation>the exported image</translation>
    </message>
    <message>
        <source>no se puede crear un archivo nuevo en la carpeta %1, donde se escribe antes de reemplazar el anterior</source>
        <translation>a new file cannot be created in the folder %1, where the file is written before it replaces the earlier one</translation>
    </message>
    <message>
        <source>el descriptor %1 no admite escritura</source>
        <translation>descriptor %1 cannot be written to</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>la carpeta %1 no admite archivos nuevos</source>
        <translation>the folder %1 takes no new files</translation>
    </message>
    <message>
        <source>No se puede leer %1 %2: %3</source>
        <translation>Cannot read %1 %2: %3</translation>
    </message>
    <message>
        <source>No se puede escribir %1 %2: %3</source>
        <translation>Cannot write %1 %2: %3</translation>
    </message>
    <message>
        <source>%1 %2 y %3 %4 son el mismo archivo: no se escribe nada</source>
        <translation>%1 %2 and %3 %4 are the same file: nothing is written</translation>
    </message>
</context>
<context>
    <name>PageTrace</name>
    <message>
        <source>impreso %1 por %2</source>
        <translation>printed %1 by %2</translation>
    </message>
    <message>
        <source>página %1 de %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>(sin guardar)</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>%1 (modificado)</source>
        <translation>%1 (modified)</translation>
    </message>
</context>
<context>
    <name>PasteColumn</name>
    <message>
        <source>Columna %1: %2</source>
        <translation>Column %1: %2</translation>
    </message>
</context>
<context>
    <name>Plotter</name>
    <message>
        <source>LSC = </source>
        <translation>UCL = </translation>
    </message>
    <message>
        <source>LC = </source>
        <translation>CL = </translation>
    </message>
    <message>
        <source>LIC = </source>
        <translation>LCL = </translation>
    </message>
    <message>
        <source>No es posible escalar el eje %1 con esos límites.</source>
        <translation>The %1 axis cannot be scaled with those limits.</translation>
    </message>
    <message>
        <source>Curva fuera de intervalo.</source>
        <translation>Curve out of range.</translation>
    </message>
    <message>
        <source>Limite de datos excedido</source>
        <translation>Data limit exceeded</translation>
    </message>
    <message>
        <source>LIE</source>
        <translation>LSL</translation>
    </message>
    <message>
        <source>LSE</source>
        <translation>USL</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Etapa %1</source>
        <translation>Stage %1</translation>
    </message>
    <message>
        <source>no deja límites</source>
        <translation>has no limits</translation>
    </message>
    <message>
        <source>Control de Calidad</source>
        <translation>Quality Control</translation>
    </message>
    <message>
        <source>Evaluación Histórica de Métodos Analíticos por Cartas de Control</source>
        <translation>Historical Evaluation of Analytical Methods by Control Charts</translation>
    </message>
    <message>
        <source>Nombre del Método = </source>
        <translation>Method Name = </translation>
    </message>
    <message>
        <source>Nombre del Analista = </source>
        <translation>Analyst Name = </translation>
    </message>
    <message>
        <source>Fecha = </source>
        <translation>Date = </translation>
    </message>
    <message>
        <source>Realizó = </source>
        <translation>Performed by = </translation>
    </message>
    <message>
        <source>Revisó = </source>
        <translation>Reviewed by = </translation>
    </message>
</context>
<context>
    <name>PrintDevice</name>
    <message>
        <source>No se pudo terminar la impresión</source>
        <translation>Printing could not be finished</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión</source>
        <translation>Printing could not be started</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>evalhist: la ventana del programa necesita una pantalla (no hay DISPLAY ni WAYLAND_DISPLAY). Sin pantalla funcionan --pdf, --csv, --resumen, --verify, --registro y --firmar; «evalhist --help» las explica.</source>
        <translation>evalhist: the program&apos;s window needs a display (there is no DISPLAY or WAYLAND_DISPLAY). Without a display --pdf, --csv, --resumen, --verify, --registro and --firmar work; «evalhist --help» explains them.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>%1
La carpeta no existe.
Compruebe que el nombre de la carpeta es correcto.</source>
        <translation>%1
The folder does not exist.
Check that the folder name is correct.</translation>
    </message>
</context>
<context>
    <name>RecordLimits</name>
    <message>
        <source>Lote %1 excluido: %2</source>
        <translation>Lot %1 excluded: %2</translation>
    </message>
</context>
<context>
    <name>RecordWordTexts</name>
    <message>
        <source>Aprobó</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>Realizó</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Revisó</source>
        <translation>Reviewed by</translation>
    </message>
    <message>
        <source>Analista</source>
        <translation>Analyst</translation>
    </message>
    <message>
        <source>Lotes de los límites</source>
        <translation>Lots of the limits</translation>
    </message>
    <message>
        <source>Lotes de la capacidad</source>
        <translation>Lots of the capability</translation>
    </message>
    <message>
        <source>Título de la carta de control</source>
        <translation>Control chart title</translation>
    </message>
    <message>
        <source>Eje X de la carta de control</source>
        <translation>Control chart X axis</translation>
    </message>
    <message>
        <source>Eje Y de la carta de control</source>
        <translation>Control chart Y axis</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Lote %1</source>
        <translation>Lot %1</translation>
    </message>
    <message>
        <source>Número de lotes</source>
        <translation>Number of lots</translation>
    </message>
    <message>
        <source>Exclusión del lote %1</source>
        <translation>Lot %1 exclusion</translation>
    </message>
    <message>
        <source>Identificación del lote %1</source>
        <translation>Lot %1 identity</translation>
    </message>
    <message>
        <source>Nombre del método</source>
        <translation>Method name</translation>
    </message>
    <message>
        <source>Título de la carta de rangos móviles</source>
        <translation>Moving range chart title</translation>
    </message>
    <message>
        <source>Eje X de la carta de rangos móviles</source>
        <translation>Moving range chart X axis</translation>
    </message>
    <message>
        <source>Eje Y de la carta de rangos móviles</source>
        <translation>Moving range chart Y axis</translation>
    </message>
    <message>
        <source>Límite inferior de especificación</source>
        <translation>Lower specification limit</translation>
    </message>
    <message>
        <source>Objetivo de la especificación</source>
        <translation>Specification target</translation>
    </message>
    <message>
        <source>Límite superior de especificación</source>
        <translation>Upper specification limit</translation>
    </message>
    <message>
        <source>Etapa desde el lote %1</source>
        <translation>Stage from lot %1</translation>
    </message>
    <message>
        <source>Lotes de los límites: </source>
        <translation>Lots of the limits: </translation>
    </message>
    <message>
        <source>Dato adicional: </source>
        <translation>Extra data: </translation>
    </message>
    <message>
        <source>Especificación: </source>
        <translation>Specification: </translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 al último</source>
        <translation>%1 to the last</translation>
    </message>
    <message>
        <source>todos los lotes no excluidos</source>
        <translation>all lots not excluded</translation>
    </message>
    <message>
        <source>solo los lotes de los límites</source>
        <translation>only the lots of the limits</translation>
    </message>
    <message>
        <source>la etapa actual</source>
        <translation>the current stage</translation>
    </message>
    <message>
        <source>desactivada</source>
        <translation>off</translation>
    </message>
    <message>
        <source>activada</source>
        <translation>on</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Nombre del método: </source>
        <translation>Method name: </translation>
    </message>
    <message>
        <source>Nombre del Analista: </source>
        <translation>Analyst name: </translation>
    </message>
    <message>
        <source>Fecha: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Número de Lotes: </source>
        <translation>Number of lots: </translation>
    </message>
    <message>
        <source>Realizó:</source>
        <translation>Performed by:</translation>
    </message>
    <message>
        <source>Revisó:</source>
        <translation>Reviewed by:</translation>
    </message>
    <message>
        <source>Control de Calidad</source>
        <translation>Quality Control</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Número de Lotes:</source>
        <translation>Number of lots:</translation>
    </message>
</context>
<context>
    <name>ResultLines</name>
    <message>
        <source>entre los lotes %1 y %2</source>
        <translation>between lots %1 and %2</translation>
    </message>
    <message>
        <source>   no se usa: </source>
        <translation>   not used: </translation>
    </message>
    <message>
        <source>VALORES DE LA AMPLITUD MÓVIL DEL PORCENTAJE RECUPERADO DE LOS LOTES</source>
        <translation>MOVING RANGE VALUES OF THE PERCENT RECOVERY OF THE LOTS</translation>
    </message>
    <message>
        <source>Amplitud Móvil (%1 ) = </source>
        <translation>Moving Range (%1 ) = </translation>
    </message>
    <message>
        <source>EVALUACIÓN HISTÓRICA DE MÉTODOS ANALÍTICOS POR CARTAS DE CONTROL</source>
        <translation>HISTORICAL EVALUATION OF ANALYTICAL METHODS BY CONTROL CHARTS</translation>
    </message>
    <message>
        <source>LÍMITES DE CONTROL PARA EL PORCENTAJE DE RECOBRO DE LOS LOTES</source>
        <translation>CONTROL LIMITS FOR THE PERCENT RECOVERY OF THE LOTS</translation>
    </message>
    <message>
        <source>MEDIA ARITMÉTICA = </source>
        <translation>ARITHMETIC MEAN = </translation>
    </message>
    <message>
        <source>LÍMITE SUPERIOR DE CONTROL = </source>
        <translation>UPPER CONTROL LIMIT = </translation>
    </message>
    <message>
        <source>LÍMITE INFERIOR DE CONTROL = </source>
        <translation>LOWER CONTROL LIMIT = </translation>
    </message>
    <message>
        <source>LÍMITE DE CONTROL PARA LA AMPLITUD DEL PORCENTAJE DE RECOBRO DE LOS LOTES</source>
        <translation>CONTROL LIMIT FOR THE MOVING RANGE OF THE PERCENT RECOVERY OF THE LOTS</translation>
    </message>
    <message>
        <source>AMPLITUD PROMEDIO = </source>
        <translation>AVERAGE RANGE = </translation>
    </message>
    <message>
        <source>CÁLCULOS DE LA PRECISIÓN DEL PORCENTAJE DE RECOBRO DE LOS LOTES</source>
        <translation>PRECISION OF THE PERCENT RECOVERY OF THE LOTS</translation>
    </message>
    <message>
        <source>DESVIACIÓN ESTÁNDAR = </source>
        <translation>STANDARD DEVIATION = </translation>
    </message>
    <message>
        <source>COEFICIENTE DE VARIACIÓN = </source>
        <translation>COEFFICIENT OF VARIATION = </translation>
    </message>
    <message>
        <source>Información General</source>
        <translation>General Information</translation>
    </message>
    <message>
        <source>Nombre del método: </source>
        <translation>Method name: </translation>
    </message>
    <message>
        <source>Nombre del Analista: </source>
        <translation>Analyst name: </translation>
    </message>
    <message>
        <source>Fecha: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Número de Lotes:</source>
        <translation>Number of lots:</translation>
    </message>
    <message>
        <source>LOTES</source>
        <translation>LOTS</translation>
    </message>
</context>
<context>
    <name>RuleList</name>
    <message>
        <source>ninguna regla</source>
        <translation>no rules</translation>
    </message>
    <message>
        <source>regla %1</source>
        <translation>rule %1</translation>
    </message>
    <message>
        <source>reglas %1</source>
        <translation>rules %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>El laboratorio fija esta opción en «%1»: no se puede cambiar.</source>
        <translation>The laboratory sets this option in «%1»: it cannot be changed.</translation>
    </message>
</context>
<context>
    <name>SignalLines</name>
    <message>
        <source>un valor fuera de los límites de control</source>
        <translation>one value outside the control limits</translation>
    </message>
    <message>
        <source>2 de 3 valores a más de 2 desviaciones estándar, del mismo lado</source>
        <translation>2 of 3 values more than 2 standard deviations away, on the same side</translation>
    </message>
    <message>
        <source>4 de 5 valores a más de 1 desviación estándar, del mismo lado</source>
        <translation>4 of 5 values more than 1 standard deviation away, on the same side</translation>
    </message>
    <message>
        <source>8 valores seguidos del mismo lado de la media</source>
        <translation>8 values in a row on the same side of the mean</translation>
    </message>
    <message>
        <source>6 valores seguidos en aumento o en descenso</source>
        <translation>6 values in a row increasing or decreasing</translation>
    </message>
    <message>
        <source>14 valores seguidos que suben y bajan alternadamente</source>
        <translation>14 values in a row alternating up and down</translation>
    </message>
    <message>
        <source>15 valores seguidos a menos de 1 desviación estándar de la media</source>
        <translation>15 values in a row within 1 standard deviation of the mean</translation>
    </message>
    <message>
        <source>8 valores seguidos a más de 1 desviación estándar, a ambos lados de la media</source>
        <translation>8 values in a row more than 1 standard deviation away, on both sides of the mean</translation>
    </message>
    <message>
        <source>Regla %1: %2</source>
        <translation>Rule %1: %2</translation>
    </message>
    <message>
        <source>Sin señales</source>
        <translation>No signals</translation>
    </message>
    <message>
        <source>%1 en 1 lote</source>
        <translation>%1 in 1 lot</translation>
    </message>
    <message>
        <source>%1 en %2 lotes</source>
        <translation>%1 in %2 lots</translation>
    </message>
    <message>
        <source>1 señal</source>
        <translation>1 signal</translation>
    </message>
    <message>
        <source>%1 señales</source>
        <translation>%1 signals</translation>
    </message>
    <message>
        <source>Etapa %1   </source>
        <translation>Stage %1   </translation>
    </message>
    <message>
        <source>SEÑALES FUERA DE CONTROL</source>
        <translation>OUT-OF-CONTROL SIGNALS</translation>
    </message>
    <message>
        <source>Nombre del método: </source>
        <translation>Method name: </translation>
    </message>
    <message>
        <source>REGLAS APLICADAS</source>
        <translation>RULES APPLIED</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>CARTA DE CONTROL</source>
        <translation>CONTROL CHART</translation>
    </message>
    <message>
        <source>Lote %1 = %2   </source>
        <translation>Lot %1 = %2   </translation>
    </message>
    <message>
        <source>CARTA DE AMPLITUD MÓVIL</source>
        <translation>MOVING RANGE CHART</translation>
    </message>
    <message>
        <source>Regla: una amplitud móvil sobre el límite superior de control</source>
        <translation>Rule: a moving range above the upper control limit</translation>
    </message>
    <message>
        <source>Amplitud Móvil (%1 ) = %2   </source>
        <translation>Moving Range (%1 ) = %2   </translation>
    </message>
</context>
<context>
    <name>SignalMenuItems</name>
    <message>
        <source>&amp;Reglas de señales...</source>
        <translation>Signal &amp;Rules...</translation>
    </message>
    <message>
        <source>Cálculos</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <source>Elige las reglas de las señales fuera de control</source>
        <translation>Chooses the rules of the out-of-control signals</translation>
    </message>
    <message>
        <source>&amp;Marcar señales en las cartas</source>
        <translation>Mar&amp;k Signals on the Charts</translation>
    </message>
    <message>
        <source>Marca en las gráficas los lotes fuera de control</source>
        <translation>Marks the out-of-control lots on the charts</translation>
    </message>
</context>
<context>
    <name>SignatureCommands</name>
    <message>
        <source>Frase de paso: </source>
        <translation>Passphrase: </translation>
    </message>
    <message>
        <source>No hay terminal donde pedir la frase de paso: désela con --clave-stdin.</source>
        <translation>There is no terminal to ask for the passphrase: give it with --clave-stdin.</translation>
    </message>
    <message>
        <source>La frase de paso tiene menos de %1 caracteres.</source>
        <translation>The passphrase has fewer than %1 characters.</translation>
    </message>
    <message>
        <source>Repita la frase de paso: </source>
        <translation>Repeat the passphrase: </translation>
    </message>
    <message>
        <source>Las dos frases de paso no coinciden.</source>
        <translation>The two passphrases do not match.</translation>
    </message>
    <message>
        <source>Esta cuenta no tiene firma.</source>
        <translation>This account has no signature.</translation>
    </message>
    <message>
        <source>Frase de paso actual: </source>
        <translation>Current passphrase: </translation>
    </message>
    <message>
        <source>Frase de paso nueva: </source>
        <translation>New passphrase: </translation>
    </message>
    <message>
        <source>Frase de paso cambiada.</source>
        <translation>Passphrase changed.</translation>
    </message>
    <message>
        <source>Método firmado: %1.</source>
        <translation>Method signed: %1.</translation>
    </message>
</context>
<context>
    <name>SignerRegister</name>
    <message>
        <source>«%1» y «%2»</source>
        <translation>«%1» and «%2»</translation>
    </message>
    <message>
        <source>no es texto UTF-8</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message>
        <source>línea que no se entiende: «%1»</source>
        <translation>a line that cannot be understood: «%1»</translation>
    </message>
    <message>
        <source>«%1:» dos veces</source>
        <translation>«%1:» twice</translation>
    </message>
    <message>
        <source>falta «%1:»</source>
        <translation>«%1:» is missing</translation>
    </message>
    <message>
        <source>la clave pública no es una clave Ed25519</source>
        <translation>the public key is not an Ed25519 key</translation>
    </message>
    <message>
        <source>«%1:» no es una fecha AAAA-MM-DD: «%2»</source>
        <translation>«%1:» is not a YYYY-MM-DD date: «%2»</translation>
    </message>
    <message>
        <source>«Hasta:» es anterior a «Desde:»</source>
        <translation>«Hasta:» is earlier than «Desde:»</translation>
    </message>
    <message>
        <source>el mismo firmante («%1»)</source>
        <translation>the same signer («%1»)</translation>
    </message>
    <message>
        <source>el mismo usuario («%1»)</source>
        <translation>the same user («%1»)</translation>
    </message>
    <message>
        <source>la misma clave</source>
        <translation>the same key</translation>
    </message>
    <message>
        <source>%1 tienen %2</source>
        <translation>%1 have %2</translation>
    </message>
    <message>
        <source> y </source>
        <translation> and </translation>
    </message>
    <message>
        <source>La carpeta del registro «%1» no existe.</source>
        <translation>The register&apos;s folder «%1» does not exist.</translation>
    </message>
    <message>
        <source>no se puede leer</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>tiene más de %1 bytes: no es una entrada</source>
        <translation>it has more than %1 bytes: it is not an entry</translation>
    </message>
    <message>
        <source>La carpeta del registro «%1» no se puede leer.</source>
        <translation>The register&apos;s folder «%1» cannot be read.</translation>
    </message>
    <message>
        <source>El registro «%1» no tiene entradas.</source>
        <translation>The register «%1» has no entries.</translation>
    </message>
    <message>
        <source>válida, firmante fuera del registro de claves del laboratorio</source>
        <translation>valid, signer outside the laboratory&apos;s register of keys</translation>
    </message>
    <message>
        <source>no válida: %1</source>
        <translation>not valid: %1</translation>
    </message>
    <message>
        <source>en el registro, %1</source>
        <translation>in the register, %1</translation>
    </message>
    <message>
        <source>válida, firmante fuera del registro de claves del laboratorio (la entrada «%1» del registro está incompleta: %2)</source>
        <translation>valid, signer outside the laboratory&apos;s register of keys (the register&apos;s entry «%1» is incomplete: %2)</translation>
    </message>
    <message>
        <source>el nombre firmado no es el del registro («%1» en el registro)</source>
        <translation>the signed name is not the register&apos;s («%1» in the register)</translation>
    </message>
    <message>
        <source>el usuario firmado no es el del registro («%1» en el registro)</source>
        <translation>the signed user is not the register&apos;s («%1» in the register)</translation>
    </message>
    <message>
        <source>la fecha de la firma no se puede leer</source>
        <translation>the signature&apos;s date cannot be read</translation>
    </message>
    <message>
        <source>la clave vale desde el %1</source>
        <translation>the key is valid from %1</translation>
    </message>
    <message>
        <source>clave retirada el %1</source>
        <translation>key retired on %1</translation>
    </message>
    <message>
        <source>válida (clave retirada el %1)</source>
        <translation>valid (key retired on %1)</translation>
    </message>
    <message>
        <source>válida</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>Registro de firmantes: %1</source>
        <translation>Register of signers: %1</translation>
    </message>
    <message>
        <source>%1: %2 · %3 · clave %4 · desde %5 · hasta %6</source>
        <translation>%1: %2 · %3 · key %4 · from %5 · until %6</translation>
    </message>
    <message>
        <source> · incompleta: %1</source>
        <translation> · incomplete: %1</translation>
    </message>
    <message>
        <source> · choca: %1</source>
        <translation> · clashes: %1</translation>
    </message>
</context>
<context>
    <name>Signing</name>
    <message>
        <source>La cuenta ya tiene su firma en «%1»: no se reemplaza. Para cambiar su frase de paso: «evalhist --cambiar-frase»; para una clave nueva en lugar de una perdida: «evalhist --nueva-clave NOMBRE --reemplazar».</source>
        <translation>The account already has its signature in «%1»: it is not replaced. To change its passphrase: «evalhist --cambiar-frase»; for a new key in place of a lost one: «evalhist --nueva-clave NAME --reemplazar».</translation>
    </message>
    <message>
        <source>La firma anterior «%1» no se puede apartar.</source>
        <translation>The earlier signature «%1» cannot be set aside.</translation>
    </message>
    <message>
        <source>Esta cuenta no tiene firma.</source>
        <translation>This account has no signature.</translation>
    </message>
    <message>
        <source>La frase de paso no es la de la firma de esta cuenta: no se ha cambiado.</source>
        <translation>The passphrase is not the one of this account&apos;s signature: it has not been changed.</translation>
    </message>
    <message>
        <source>Esta cuenta no tiene firma: se crea con «Archivo › Mi firma...» o «evalhist --nueva-clave &quot;NOMBRE&quot;».</source>
        <translation>This account has no signature: create one with «File › My Signature...» or «evalhist --nueva-clave &quot;NAME&quot;».</translation>
    </message>
    <message>
        <source>%1: la firma no se imprimirá ni se tendrá por válida.</source>
        <translation>%1: the signature will not be printed or held valid.</translation>
    </message>
    <message>
        <source>Su clave no está en el registro del laboratorio</source>
        <translation>Your key is not in the laboratory&apos;s register</translation>
    </message>
    <message>
        <source>La entrada de su clave en el registro choca con otra (%1)</source>
        <translation>Your key&apos;s entry in the register clashes with another (%1)</translation>
    </message>
    <message>
        <source>La entrada de su clave en el registro está incompleta (%1)</source>
        <translation>Your key&apos;s entry in the register is incomplete (%1)</translation>
    </message>
    <message>
        <source>El registro da a su clave el usuario «%1», no «%2»</source>
        <translation>The register gives your key the user «%1», not «%2»</translation>
    </message>
    <message>
        <source>Su clave vale desde el %1</source>
        <translation>Your key is valid from %1</translation>
    </message>
    <message>
        <source>Su clave se retiró el %1</source>
        <translation>Your key was retired on %1</translation>
    </message>
    <message>
        <source>La frase de paso no es la de la firma de esta cuenta: el método no se ha firmado.</source>
        <translation>The passphrase is not the one of this account&apos;s signature: the method has not been signed.</translation>
    </message>
    <message>
        <source>El método guarda después de sus datos algo que esta versión de evalhist no sabe leer: no se firma.</source>
        <translation>The method holds something after its data that this version of evalhist cannot read: it is not signed.</translation>
    </message>
    <message>
        <source>%1 El método no se firma.</source>
        <translation>%1 The method is not signed.</translation>
    </message>
    <message>
        <source>Ya firmó este contenido como «%1»: el laboratorio pide otra persona para cada firma. El método no se firma.</source>
        <translation>You already signed this content as «%1»: the laboratory asks for another person for each signature. The method is not signed.</translation>
    </message>
</context>
<context>
    <name>SigningKey</name>
    <message>
        <source>La biblioteca de firmas (libsodium) no se puede iniciar.</source>
        <translation>The signature library (libsodium) cannot be started.</translation>
    </message>
    <message>
        <source>El archivo de la firma de la cuenta está dañado o no es de evalhist.</source>
        <translation>The account&apos;s signature file is damaged or is not evalhist&apos;s.</translation>
    </message>
    <message>
        <source>El archivo de la firma de la cuenta está dañado.</source>
        <translation>The account&apos;s signature file is damaged.</translation>
    </message>
    <message>
        <source>La frase de paso tiene menos de %1 caracteres.</source>
        <translation>The passphrase has fewer than %1 characters.</translation>
    </message>
    <message>
        <source>No hay memoria para proteger la clave con la frase de paso.</source>
        <translation>There is not enough memory to protect the key with the passphrase.</translation>
    </message>
    <message>
        <source>Falta el nombre del firmante.</source>
        <translation>The signer&apos;s name is missing.</translation>
    </message>
    <message>
        <source>No hay memoria para abrir la clave con la frase de paso.</source>
        <translation>There is not enough memory to open the key with the passphrase.</translation>
    </message>
</context>
<context>
    <name>SpecLimitsInput</name>
    <message>
        <source>%1 «%2» no es un número</source>
        <translation>%1 «%2» is not a number</translation>
    </message>
    <message>
        <source>; use la coma decimal de esta sesión: </source>
        <translation>; use this session&apos;s decimal comma: </translation>
    </message>
    <message>
        <source>; use el punto decimal de esta sesión: </source>
        <translation>; use this session&apos;s decimal point: </translation>
    </message>
    <message>
        <source>%1 «%2» es demasiado grande: los límites y el objetivo van de -1E15 a 1E15.</source>
        <translation>%1 «%2» is too large: the limits and the target go from -1E15 to 1E15.</translation>
    </message>
    <message>
        <source>El límite inferior</source>
        <translation>The lower limit</translation>
    </message>
    <message>
        <source>El límite superior</source>
        <translation>The upper limit</translation>
    </message>
    <message>
        <source>El objetivo</source>
        <translation>The target</translation>
    </message>
    <message>
        <source>Escriba al menos uno de los dos límites.</source>
        <translation>Enter at least one of the two limits.</translation>
    </message>
    <message>
        <source>El límite inferior debe ser menor que el límite superior.</source>
        <translation>The lower limit must be less than the upper limit.</translation>
    </message>
    <message>
        <source>El objetivo debe estar entre los límites.</source>
        <translation>The target must lie between the limits.</translation>
    </message>
</context>
<context>
    <name>StageLines</name>
    <message>
        <source>Etapa %1 (lotes %2 a %3)</source>
        <translation>Stage %1 (lots %2 to %3)</translation>
    </message>
    <message>
        <source>Etapa %1</source>
        <translation>Stage %1</translation>
    </message>
    <message>
        <source>Límites calculados por etapas (%1 etapas)</source>
        <translation>Limits calculated by stages (%1 stages)</translation>
    </message>
    <message>
        <source>; no se usa la base de los lotes %1 a %2</source>
        <translation>; the baseline of lots %1 to %2 is not used</translation>
    </message>
</context>
<context>
    <name>Stages</name>
    <message>
        <source>La etapa %1 (lotes %2 a %3) no deja límites: %4</source>
        <translation>Stage %1 (lots %2 to %3) has no limits: %4</translation>
    </message>
    <message>
        <source>une las etapas %1 y %2</source>
        <translation>joins stages %1 and %2</translation>
    </message>
    <message>
        <source>lotes %1 y %2 excluidos</source>
        <translation>lots %1 and %2 excluded</translation>
    </message>
    <message>
        <source>lote %1 excluido</source>
        <translation>lot %1 excluded</translation>
    </message>
    <message>
        <source>fuera de la base de los lotes %1 a %2</source>
        <translation>outside the baseline of lots %1 to %2</translation>
    </message>
</context>
<context>
    <name>SummaryPages</name>
    <message>
        <source>1 archivo</source>
        <translation>1 file</translation>
    </message>
    <message>
        <source>%1 archivos</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>%1 · %2 · señales: %3 · capaz: Cpk de %4 o más</source>
        <translation>%1 · %2 · signals: %3 · capable: Cpk of %4 or more</translation>
    </message>
    <message>
        <source>Ningún método requiere atención.</source>
        <translation>No method needs attention.</translation>
    </message>
    <message>
        <source>carpeta %1 · %2 · impreso %3 por %4 · evalhist %5</source>
        <translation>folder %1 · %2 · printed %3 by %4 · evalhist %5</translation>
    </message>
    <message>
        <source>lectura cancelada: %1 de %2 archivos</source>
        <translation>reading canceled: %1 of %2 files</translation>
    </message>
    <message>
        <source>1 requiere atención</source>
        <translation>1 needs attention</translation>
    </message>
    <message>
        <source>%1 requieren atención</source>
        <translation>%1 need attention</translation>
    </message>
    <message>
        <source>Resumen de los métodos de la carpeta «%1»</source>
        <translation>Summary of the methods in the folder «%1»</translation>
    </message>
    <message>
        <source>Métodos que requieren atención: %1 de %2</source>
        <translation>Methods that need attention: %1 of %2</translation>
    </message>
    <message>
        <source>Señales (%1), capacidad menor que Cpk %2, historial alterado o ilegible, archivos que no se pudieron leer</source>
        <translation>Signals (%1), capability below Cpk %2, history altered or unreadable, files that could not be read</translation>
    </message>
</context>
<context>
    <name>SummaryRun</name>
    <message>
        <source>La salida PDF</source>
        <translation>The PDF output</translation>
    </message>
    <message>
        <source>La salida CSV</source>
        <translation>The CSV output</translation>
    </message>
    <message>
        <source>%1 «%2» está en la carpeta que se resume, «%3», donde no se escribe nada</source>
        <translation>%1 «%2» is in the folder being summarized, «%3», where nothing is written</translation>
    </message>
    <message>
        <source>Resumen: %1 de %2 archivos</source>
        <translation>Summary: %1 of %2 files</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Acerca de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Control de Calidad</source>
        <translation>Quality Control</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCapabilityWindow</name>
    <message>
        <source>Capacidad del método</source>
        <translation>Method Capability</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Exportar imagen...</source>
        <translation>&amp;Export Image...</translation>
    </message>
</context>
<context>
    <name>TChartWindow</name>
    <message>
        <source>Botón derecho para opciones</source>
        <translation>Right-click for options</translation>
    </message>
    <message>
        <source>&amp;Opciones</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Recalcula Límites</source>
        <translation>Recalculate &amp;Limits</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Exportar imagen...</source>
        <translation>&amp;Export Image...</translation>
    </message>
    <message>
        <source>Guarda la gráfica como imagen PNG, SVG o PDF</source>
        <translation>Saves the chart as a PNG, SVG or PDF image</translation>
    </message>
    <message>
        <source>&amp;Cerrar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Lote %1</source>
        <translation>Lot %1</translation>
    </message>
</context>
<context>
    <name>TDeskJetChooser</name>
    <message>
        <source>Imprimir:</source>
        <translation>Print:</translation>
    </message>
</context>
<context>
    <name>TFamovil</name>
    <message>
        <source>Amplitud Movil</source>
        <translation>Moving Range</translation>
    </message>
</context>
<context>
    <name>TFcontrol</name>
    <message>
        <source>Cartas de Control</source>
        <translation>Control Charts</translation>
    </message>
</context>
<context>
    <name>TFinforma</name>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Información General</source>
        <translation>General Information</translation>
    </message>
    <message>
        <source>Captura Datos</source>
        <translation>Data Capture</translation>
    </message>
    <message>
        <source>Nombre del &amp;método:</source>
        <translation>&amp;Method name:</translation>
    </message>
    <message>
        <source>Nombre del A&amp;nalista:</source>
        <translation>A&amp;nalyst name:</translation>
    </message>
    <message>
        <source>&amp;Fecha:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>Número de &amp;Lotes:</source>
        <translation>Number of &amp;lots:</translation>
    </message>
    <message>
        <source>Ac&amp;eptar número de lotes</source>
        <translation>Acc&amp;ept number of lots</translation>
    </message>
    <message>
        <source>Lotes</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Identificación</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>menú botón derecho</source>
        <translation>right-click menu</translation>
    </message>
    <message>
        <source>&amp;Amplitud movil</source>
        <translation>&amp;Moving Range</translation>
    </message>
    <message>
        <source>Cálculos|Cálcula la Amplitud Movil</source>
        <translation>Calculations|Calculates the moving range</translation>
    </message>
    <message>
        <source>&amp;Evaluación Historica</source>
        <translation>&amp;Historical Evaluation</translation>
    </message>
    <message>
        <source>Cálculos|Calcula la evaluación historica de métodos analíticos por cartas de control</source>
        <translation>Calculations|Calculates the historical evaluation of analytical methods by control charts</translation>
    </message>
    <message>
        <source>&amp;Señales fuera de control</source>
        <translation>&amp;Out-of-Control Signals</translation>
    </message>
    <message>
        <source>Cálculos|Busca las señales fuera de control en los lotes</source>
        <translation>Calculations|Looks for out-of-control signals in the lots</translation>
    </message>
    <message>
        <source>Gráfica de &amp;cartas de control</source>
        <translation>&amp;Control Chart</translation>
    </message>
    <message>
        <source>Cálculos|Presenta la Gráfica de carta de control </source>
        <translation>Calculations|Shows the control chart </translation>
    </message>
    <message>
        <source>&amp;Gráfica de Amplitud Movil</source>
        <translation>Moving Ran&amp;ge Chart</translation>
    </message>
    <message>
        <source>Cálculos|Presenta la Gráfica para la Amplitud Movil</source>
        <translation>Calculations|Shows the moving range chart</translation>
    </message>
    <message>
        <source>&amp;Lotes del cálculo...</source>
        <translation>&amp;Lots of the Calculation...</translation>
    </message>
    <message>
        <source>Cálculos|Elige los lotes con los que se calculan los límites y anota su identificación</source>
        <translation>Calculations|Chooses the lots the limits are calculated from and notes their lot identity</translation>
    </message>
    <message>
        <source>&amp;Nueva etapa desde este lote...</source>
        <translation>&amp;New Stage from This Lot...</translation>
    </message>
    <message>
        <source>Cálculos|Empieza en este lote una etapa con sus propios límites, tras un cambio en el método</source>
        <translation>Calculations|Starts at this lot a stage with its own limits, after a change in the method</translation>
    </message>
    <message>
        <source>&amp;Pegar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Captura|Pega los valores del portapapeles desde el lote actual</source>
        <translation>Capture|Pastes the values of the clipboard from the current lot on</translation>
    </message>
    <message>
        <source>El portapapeles tiene %1 valores y desde el lote %2 caben %3; un método tiene de 2 a 100 lotes.</source>
        <translation>The clipboard holds %1 values and from lot %2 on there is room for %3; a method has 2 to 100 lots.</translation>
    </message>
    <message>
        <source>Número de lotes</source>
        <translation>Number of Lots</translation>
    </message>
    <message>
        <source>El portapapeles tiene %1 valores; el método, %2 lotes. ¿Aumentar a %3?</source>
        <translation>The clipboard holds %1 values; the method, %2 lots. Increase to %3?</translation>
    </message>
    <message>
        <source>Pegar</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Pegados %1 valores desde el lote %2; sin el encabezado.</source>
        <translation>Pasted %1 values from lot %2 on; without the heading.</translation>
    </message>
    <message>
        <source>se pierden los valores capturados %1</source>
        <translation>the captured values %1 are lost</translation>
    </message>
    <message>
        <source>deja de aplicarse la exclusión %1</source>
        <translation>the exclusion %1 no longer applies</translation>
    </message>
    <message>
        <source>deja de aplicarse la identificación %1</source>
        <translation>the lot identity %1 no longer applies</translation>
    </message>
    <message>
        <source>Con %1 lotes %2.
¿Quiere cambiar el número de lotes?</source>
        <translation>With %1 lots %2.
Do you want to change the number of lots?</translation>
    </message>
    <message>
        <source>El número de celdas de captura, no coincide con el número de lotes especificado.</source>
        <translation>The number of capture cells does not match the number of lots specified.</translation>
    </message>
    <message>
        <source>Guardar archivo?</source>
        <translation>Save File?</translation>
    </message>
    <message>
        <source>Se realizaron cambios!
Quiere guardar su información?</source>
        <translation>Changes were made!
Do you want to save your information?</translation>
    </message>
</context>
<context>
    <name>TFrmPlot</name>
    <message>
        <source>Gráfica de la Amplitud Movil</source>
        <translation>Moving Range Chart</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Ayuda - Evaluación Histórica de Métodos Analíticos</source>
        <translation>Help - Historical Evaluation of Analytical Methods</translation>
    </message>
    <message>
        <source>Contenido</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Ayuda&lt;/h1&gt;&lt;p&gt;No hay un tema de ayuda para el número %1.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Help&lt;/h1&gt;&lt;p&gt;There is no help topic for the number %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TLaserChooser</name>
    <message>
        <source>Imprimir en Lasser :</source>
        <translation>Print on Laser:</translation>
    </message>
</context>
<context>
    <name>TLotSelectionDialog</name>
    <message>
        <source>Lotes del cálculo</source>
        <translation>Lots of the Calculation</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Identificación</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Excluido</source>
        <translation>Excluded</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Calcular los límites con los &amp;lotes</source>
        <translation>Calculate the limits with &amp;lots</translation>
    </message>
    <message>
        <source>&amp;a</source>
        <translation>&amp;to</translation>
    </message>
    <message>
        <source>etapa %1: lotes %2 a %3</source>
        <translation>stage %1: lots %2 to %3</translation>
    </message>
    <message>
        <source>Los límites se calculan por etapas, cada una con sus lotes no excluidos (%1); la base de los lotes %2 a %3 no se usa mientras haya etapas.</source>
        <translation>The limits are calculated by stages, each with its lots not excluded (%1); the baseline of lots %2 to %3 is not used while there are stages.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Evaluación Histórica de Métodos Analíticos por Cartas de Control</source>
        <translation>Historical Evaluation of Analytical Methods by Control Charts</translation>
    </message>
    <message>
        <source>F1 &lt;Ayuda&gt;</source>
        <translation>F1 &lt;Help&gt;</translation>
    </message>
    <message>
        <source>Modificado</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Abrir archivo</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Sólo puede haber un método abierto a la vez: no se abrió %1</source>
        <translation>Only one method can be open at a time: %1 was not opened</translation>
    </message>
    <message>
        <source>«%1» lo tiene abierto %2: aquí se abre sólo para leer; sus cambios se guardan con «Guardar como» en otro archivo.</source>
        <translation>«%1» is open by %2: here it opens for reading only; its changes are saved with «Save As» in another file.</translation>
    </message>
    <message>
        <source>Este guardado no añade ninguna entrada al historial del método.</source>
        <translation>This save adds no entry to the method&apos;s history.</translation>
    </message>
    <message>
        <source>Creación</source>
        <translation>Creation</translation>
    </message>
    <message>
        <source>Motivo del cambio</source>
        <translation>Reason for the Change</translation>
    </message>
    <message>
        <source>Motivo del cambio que se guarda:</source>
        <translation>Reason for the change being saved:</translation>
    </message>
    <message>
        <source>Indique el motivo del cambio.</source>
        <translation>Enter the reason for the change.</translation>
    </message>
    <message>
        <source>El método no se ha guardado.</source>
        <translation>The method has not been saved.</translation>
    </message>
    <message>
        <source>Hay cambios sin guardar.</source>
        <translation>There are unsaved changes.</translation>
    </message>
    <message>
        <source>Resumen de una carpeta</source>
        <translation>Folder Summary</translation>
    </message>
    <message>
        <source>Sólo puede haber un método abierto a la vez: cierre el que está abierto para abrir %1</source>
        <translation>Only one method can be open at a time: close the one that is open to open %1</translation>
    </message>
    <message>
        <source>Mi firma</source>
        <translation>My Signature</translation>
    </message>
    <message>
        <source>En el registro del laboratorio su firma es de «%1» (usuario «%2», clave %3).</source>
        <translation>In the laboratory&apos;s register your signature belongs to «%1» (user «%2», key %3).</translation>
    </message>
    <message>
        <source>Su clave (%1) no está en el registro del laboratorio: el responsable del registro copia «%2» en «%3» y le añade su fecha de alta.</source>
        <translation>Your key (%1) is not in the laboratory&apos;s register: the keeper of the register copies «%2» into «%3» and adds its start date.</translation>
    </message>
    <message>
        <source>Cambiar la frase de paso</source>
        <translation>Change the Passphrase</translation>
    </message>
    <message>
        <source>Guardar una copia de la clave pública</source>
        <translation>Save a copy of the public key</translation>
    </message>
    <message>
        <source>Exportar la clave pública</source>
        <translation>Export the Public Key</translation>
    </message>
    <message>
        <source>Clave pública (*.txt)</source>
        <translation>Public key (*.txt)</translation>
    </message>
    <message>
        <source>Nombre que se imprime con la firma:</source>
        <translation>Name printed with the signature:</translation>
    </message>
    <message>
        <source>la firma no se ha creado</source>
        <translation>the signature has not been created</translation>
    </message>
    <message>
        <source>Firma creada. Su clave pública está en «%1»: el responsable del registro de claves del laboratorio la copia en «%2».</source>
        <translation>Signature created. Your public key is in «%1»: the keeper of the laboratory&apos;s register of keys copies it into «%2».</translation>
    </message>
    <message>
        <source>Frase de paso que protege la firma (al menos %1 caracteres):</source>
        <translation>Passphrase that protects the signature (at least %1 characters):</translation>
    </message>
    <message>
        <source>La frase de paso tiene menos de %1 caracteres.</source>
        <translation>The passphrase has fewer than %1 characters.</translation>
    </message>
    <message>
        <source>Repita la frase de paso:</source>
        <translation>Repeat the passphrase:</translation>
    </message>
    <message>
        <source>Las dos frases de paso no coinciden: %1.</source>
        <translation>The two passphrases do not match: %1.</translation>
    </message>
    <message>
        <source>Frase de paso actual:</source>
        <translation>Current passphrase:</translation>
    </message>
    <message>
        <source>la frase de paso no se ha cambiado</source>
        <translation>the passphrase has not been changed</translation>
    </message>
    <message>
        <source>Frase de paso cambiada.</source>
        <translation>Passphrase changed.</translation>
    </message>
    <message>
        <source>Sólo se firma un método guardado y sin cambios: guárdelo antes de firmarlo.</source>
        <translation>Only a saved method without changes is signed: save it before signing it.</translation>
    </message>
    <message>
        <source>El archivo cambió en el disco desde que se abrió: ábralo de nuevo antes de firmarlo.</source>
        <translation>The file changed on the disk since it was opened: open it again before signing it.</translation>
    </message>
    <message>
        <source>Firmar</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Se firma «%1», método «%2», contenido %3.
Firma: %4 (usuario «%5», clave %6).</source>
        <translation>Signing «%1», method «%2», content %3.
Signature: %4 (user «%5», key %6).</translation>
    </message>
    <message>
        <source>Ya firmó este mismo contenido como «%1»: otra firma suya no añade la de otra persona.</source>
        <translation>You already signed this same content as «%1»: another signature of yours does not add another person&apos;s.</translation>
    </message>
    <message>
        <source>Significado de la firma:</source>
        <translation>Meaning of the signature:</translation>
    </message>
    <message>
        <source>Frase de paso de su firma:</source>
        <translation>Passphrase of your signature:</translation>
    </message>
    <message>
        <source>Método firmado: %1.</source>
        <translation>Method signed: %1.</translation>
    </message>
    <message>
        <source>El método no se ha guardado: no tiene historial que imprimir.</source>
        <translation>The method has not been saved: it has no history to print.</translation>
    </message>
    <message>
        <source>No se pudo guardar la copia de seguridad del método: %1</source>
        <translation>The recovery copy of the method could not be saved: %1</translation>
    </message>
    <message>
        <source>un método nunca guardado</source>
        <translation>a method never saved</translation>
    </message>
    <message>
        <source>Recuperar un método</source>
        <translation>Recover a Method</translation>
    </message>
    <message>
        <source>Hay un método sin guardar de %1%2, del %3, que el programa no llegó a guardar. ¿Recuperarlo?

Se abre como un método nuevo: guárdelo con «Guardar como». Si no lo recupera, la copia se borra.</source>
        <translation>There is an unsaved copy of %1%2, from %3, that the program did not get to save. Recover it?

It opens as a new method: save it with «Save As». If you do not recover it, the copy is deleted.</translation>
    </message>
    <message>
        <source> (último guardado: %1, %2)</source>
        <translation> (last saved: %1, %2)</translation>
    </message>
    <message>
        <source>«%1» cambió en el disco desde que se abrió%2: «Guardar» no escribirá sobre ese cambio. Ciérrelo y ábralo de nuevo para verlo.</source>
        <translation>«%1» changed on the disk since it was opened%2: «Save» will not write over that change. Close it and open it again to see it.</translation>
    </message>
    <message>
        <source>«%1» lo tiene abierto %2: el método no se ha guardado. Guárdelo con «Guardar como» en otro archivo.</source>
        <translation>«%1» is open by %2: the method has not been saved. Save it with «Save As» in another file.</translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Importar datos</source>
        <translation>Import Data</translation>
    </message>
    <message>
        <source>Datos de hoja de cálculo (*.csv *.tsv *.txt);;Todos los archivos (*)</source>
        <translation>Spreadsheet data (*.csv *.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>El archivo %1 no es de texto. Guárdelo desde la hoja de cálculo como CSV o como texto y vuelva a importarlo.</source>
        <translation>The file %1 is not text. Save it from the spreadsheet as CSV or as text and import it again.</translation>
    </message>
</context>
<context>
    <name>TOptionsDialog</name>
    <message>
        <source>Opciones</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Eje X</source>
        <translation>X Axis</translation>
    </message>
    <message>
        <source>Eje Y</source>
        <translation>Y Axis</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>Modificadores</source>
        <translation>Modifiers</translation>
    </message>
    <message>
        <source>Límites:</source>
        <translation>Limits:</translation>
    </message>
    <message>
        <source>X min.</source>
        <translation>X min.</translation>
    </message>
    <message>
        <source>X max.</source>
        <translation>X max.</translation>
    </message>
    <message>
        <source>Y min.</source>
        <translation>Y min.</translation>
    </message>
    <message>
        <source>Y max.</source>
        <translation>Y max.</translation>
    </message>
    <message>
        <source>Logarítmico en X</source>
        <translation>Logarithmic in X</translation>
    </message>
    <message>
        <source>Logarítmico en Y</source>
        <translation>Logarithmic in Y</translation>
    </message>
    <message>
        <source>Escala</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>&amp;Referencias:</source>
        <translation>&amp;References:</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Ligero</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Medio</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Fuerte</source>
        <translation>Heavy</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPlotForm</name>
    <message>
        <source>Gráfica de Control</source>
        <translation>Control Chart</translation>
    </message>
</context>
<context>
    <name>TPrinterOptionsDialog</name>
    <message>
        <source>Opciones de impresión</source>
        <translation>Print Options</translation>
    </message>
    <message>
        <source>Tipo de Impresora :</source>
        <translation>Printer Type:</translation>
    </message>
    <message>
        <source>Impresora DeskJet</source>
        <translation>DeskJet Printer</translation>
    </message>
    <message>
        <source>Impresora Laser Jet</source>
        <translation>LaserJet Printer</translation>
    </message>
    <message>
        <source>Selecciona margen:</source>
        <translation>Select margin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TProgramOptions</name>
    <message>
        <source>Opciones</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>El idioma se aplica la próxima vez que se inicia el programa. Los números y las fechas siguen la configuración regional de la sesión.</source>
        <translation>The language applies the next time the program starts. Numbers and dates follow the session&apos;s regional settings.</translation>
    </message>
    <message>
        <source>El idioma elegido (%1) se aplica la próxima vez que se inicie el programa.</source>
        <translation>The chosen language (%1) applies the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>TSectionChooser</name>
    <message>
        <source>opciones</source>
        <translation>options</translation>
    </message>
    <message>
        <source>Información y Datos Generales</source>
        <translation>General Information and Data</translation>
    </message>
    <message>
        <source>Amplitud Móvil</source>
        <translation>Moving Range</translation>
    </message>
    <message>
        <source>Evaluación Histórica</source>
        <translation>Historical Evaluation</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TSignalRulesDialog</name>
    <message>
        <source>Reglas de señales</source>
        <translation>Signal Rules</translation>
    </message>
    <message>
        <source>&amp;Clásicas (1-4)</source>
        <translation>&amp;Classic (1-4)</translation>
    </message>
    <message>
        <source>&amp;Todas</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Sólo la regla 1</source>
        <translation>Rule 1 &amp;Only</translation>
    </message>
</context>
<context>
    <name>TSignalWindow</name>
    <message>
        <source>Señales fuera de control</source>
        <translation>Out-of-Control Signals</translation>
    </message>
</context>
<context>
    <name>TSpecLimitsDialog</name>
    <message>
        <source>Límites de especificación</source>
        <translation>Specification Limits</translation>
    </message>
    <message>
        <source>todos los lotes no excluidos</source>
        <translation>all lots not excluded</translation>
    </message>
    <message>
        <source>solo los lotes de los límites</source>
        <translation>only the lots of the limits</translation>
    </message>
    <message>
        <source>la etapa actual</source>
        <translation>the current stage</translation>
    </message>
    <message>
        <source>Límite &amp;inferior (LIE):</source>
        <translation>&amp;Lower limit (LSL):</translation>
    </message>
    <message>
        <source>Límite &amp;superior (LSE):</source>
        <translation>&amp;Upper limit (USL):</translation>
    </message>
    <message>
        <source>&amp;Objetivo:</source>
        <translation>&amp;Target:</translation>
    </message>
    <message>
        <source>&amp;Calcular la capacidad con:</source>
        <translation>&amp;Calculate the capability with:</translation>
    </message>
    <message>
        <source>Deje vacío el límite que no tenga la especificación, y el objetivo si no lo tiene.</source>
        <translation>Leave empty the limit that the specification does not have, and the target if it has none.</translation>
    </message>
    <message>
        <source>&amp;Quitar la especificación</source>
        <translation>&amp;Remove the Specification</translation>
    </message>
</context>
<context>
    <name>TStagesDialog</name>
    <message>
        <source>Etapas</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>Cada etapa empieza en el lote donde cambió el método y tiene sus propios límites; el lote 1 empieza la primera.</source>
        <translation>Each stage starts at the lot where the method changed and has its own limits; lot 1 starts the first.</translation>
    </message>
    <message>
        <source>Desde el lote</source>
        <translation>From lot</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Nueva etapa desde el &amp;lote</source>
        <translation>New stage from &amp;lot</translation>
    </message>
    <message>
        <source>&amp;Agregar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Quitar</source>
        <translation>&amp;Remove</translation>
    </message>
</context>
<context>
    <name>TSummaryWindow</name>
    <message>
        <source>Leyendo los métodos de la carpeta...</source>
        <translation>Reading the methods of the folder...</translation>
    </message>
    <message>
        <source>Filtrar las filas</source>
        <translation>Filter the rows</translation>
    </message>
    <message>
        <source>&amp;Filtro:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Exportar (CSV)...</source>
        <translation>&amp;Export (CSV)...</translation>
    </message>
    <message>
        <source>filtro «%1»: %2 de %3 métodos</source>
        <translation>filter «%1»: %2 of %3 methods</translation>
    </message>
    <message>
        <source>1 método</source>
        <translation>1 method</translation>
    </message>
    <message>
        <source>%1 métodos</source>
        <translation>%1 methods</translation>
    </message>
    <message>
        <source>Exportar el resumen</source>
        <translation>Export the Summary</translation>
    </message>
    <message>
        <source>Valores separados por comas (*.csv)</source>
        <translation>Comma-separated values (*.csv)</translation>
    </message>
    <message>
        <source>El resumen no se escribe en la carpeta que resume, «%1»: elija otra carpeta</source>
        <translation>The summary is not written in the folder it summarizes, «%1»: choose another folder</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>UTF-8 con BOM</source>
        <translation>UTF-8 with BOM</translation>
    </message>
    <message>
        <source>Columna %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Columna %1: %2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <source>El archivo no tiene filas de datos; un método tiene de 2 a 100 lotes.</source>
        <translation>The file has no data rows; a method has 2 to 100 lots.</translation>
    </message>
    <message>
        <source>El archivo tiene 1 fila de datos; un método tiene de 2 a 100 lotes.</source>
        <translation>The file has 1 data row; a method has 2 to 100 lots.</translation>
    </message>
    <message>
        <source>El archivo tiene %1 filas de datos; un método tiene de 2 a 100 lotes.</source>
        <translation>The file has %1 data rows; a method has 2 to 100 lots.</translation>
    </message>
</context>
<context>
    <name>Tfrminforme</name>
    <message>
        <source>Informe</source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>ValidateCapture</name>
    <message>
        <source>Falta capturar el número de lotes.</source>
        <translation>The number of lots has not been entered.</translation>
    </message>
    <message>
        <source>El número de celdas de captura, no coincide con el número de lotes especificado.</source>
        <translation>The number of capture cells does not match the number of lots specified.</translation>
    </message>
    <message>
        <source>Falta capturar el valor del lote%1.</source>
        <translation>The value of lot%1 has not been entered.</translation>
    </message>
</context>
<context>
    <name>W10File</name>
    <message>
        <source>El campo «%1» contiene un retorno de carro y no se puede guardar.</source>
        <translation>The field «%1» contains a carriage return and cannot be saved.</translation>
    </message>
    <message>
        <source>El campo «%1» contiene el carácter de fin de datos (␚) y no se puede guardar.</source>
        <translation>The field «%1» contains the end-of-data character (␚) and cannot be saved.</translation>
    </message>
    <message>
        <source>El carácter «%1» no se puede guardar en un archivo .w10.</source>
        <translation>The character «%1» cannot be saved in a .w10 file.</translation>
    </message>
    <message>
        <source>El texto «%1» no se puede guardar en un archivo .w10.</source>
        <translation>The text «%1» cannot be saved in a .w10 file.</translation>
    </message>
    <message>
        <source>Nombre del método</source>
        <translation>Method name</translation>
    </message>
    <message>
        <source>Nombre del Analista</source>
        <translation>Analyst name</translation>
    </message>
    <message>
        <source>Número de Lotes</source>
        <translation>Number of lots</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Título de la carta de control</source>
        <translation>Control chart title</translation>
    </message>
    <message>
        <source>Eje X de la carta de control</source>
        <translation>Control chart X axis</translation>
    </message>
    <message>
        <source>Eje Y de la carta de control</source>
        <translation>Control chart Y axis</translation>
    </message>
    <message>
        <source>Título de la carta de amplitud móvil</source>
        <translation>Moving range chart title</translation>
    </message>
    <message>
        <source>Eje X de la carta de amplitud móvil</source>
        <translation>Moving range chart X axis</translation>
    </message>
    <message>
        <source>Eje Y de la carta de amplitud móvil</source>
        <translation>Moving range chart Y axis</translation>
    </message>
</context>
</TS>

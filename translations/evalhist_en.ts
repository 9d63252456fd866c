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
        <source>Límites calculados con los </source>
        <extracomment>The start of the line &quot;Límites calculados con los lotes 1 a 20&quot;, up to &quot;lotes&quot;.</extracomment>
        <translation>Limits calculated with </translation>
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
        <translation>%1, which leaves no limits</translation>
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
    <name>CommandLine</name>
    <message>
        <source>--idioma espera &quot;es&quot; o &quot;en&quot;, no «%1».</source>
        <translation>--idioma expects &quot;es&quot; or &quot;en&quot;, not «%1».</translation>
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
    <name>Notices</name>
    <message>
        <source>Los datos adicionales de «%1» (identificaciones, exclusiones, lotes de los límites, especificación, historial) no se pueden leer: se conservan tal como están, y se calculan todos los lotes.</source>
        <translation>The extra data of «%1» (identities, exclusions, lots of the limits, specification, history) cannot be read: they are kept as they are, and every lot is calculated.</translation>
    </message>
    <message>
        <source>«%1» se escribió con %2 como separador decimal: sus valores se leen así y se guardan tal como están.</source>
        <translation>«%1» was written with %2 as its decimal separator: its values are read that way and saved as they are.</translation>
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
        <translation>Additional data: </translation>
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
    <name>Settings</name>
    <message>
        <source>El laboratorio fija esta opción en «%1»: no se puede cambiar.</source>
        <translation>The laboratory sets this option in «%1»: it cannot be changed.</translation>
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
        <translation>The method keeps something after its data that this version of evalhist cannot read: it is not signed.</translation>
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
        <translation>reading cancelled: %1 of %2 files</translation>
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
    <name>TProgramOptions</name>
    <message>
        <source>Opciones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idioma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El idioma se aplica la próxima vez que se inicia el programa. Los números y las fechas siguen la configuración regional de la sesión.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El idioma elegido (%1) se aplica la próxima vez que se inicie el programa.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

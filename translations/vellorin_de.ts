<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Backup</name>
    <message>
        <source>Copying Contact List(s)...</source>
        <translation>Kontaktliste(n) werden kopiert...</translation>
    </message>
    <message>
        <source>Copying Bookmarks...</source>
        <translation>Lesezeichen werden kopiert...</translation>
    </message>
    <message>
        <source>Copying UIN(s)...</source>
        <translation>UIN(s) werden kopiert...</translation>
    </message>
    <message>
        <source>This user may not change the registry of the Wine prefix.</source>
        <translation>Dieser Benutzer darf die Registrierung des Wine-Präfixes nicht ändern.</translation>
    </message>
    <message>
        <source>A Windows program still runs in this Wine prefix, and Wine holds its registry until it ends.</source>
        <translation>In diesem Wine-Präfix läuft noch ein Windows-Programm, und Wine hält die Registrierung des Präfixes, bis es endet.</translation>
    </message>
    <message>
        <source>The registry could not be changed.</source>
        <translation>Die Registrierung konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Vellorin could not remember where this back up was saved, so the next start will not find it by itself.<byte value="xd"/>Registry status %1: %2</source>
        <translation>Vellorin konnte sich nicht merken, wo diese Sicherung gespeichert wurde; der nächste Start findet sie daher nicht von selbst.<byte value="xd"/>Status der Registrierung %1: %2</translation>
    </message>
    <message>
        <source>You haven&apos;t selected anything to back up!</source>
        <translation>Sie haben nichts zum Sichern ausgewählt!</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is now saved in %2.</source>
        <translation>%1<byte value="xd"/>ist jetzt gespeichert in %2.</translation>
    </message>
    <message>
        <source>Creating information for you...</source>
        <translation>Informationen für Sie werden erstellt...</translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation>Ordner wird erstellt...</translation>
    </message>
    <message>
        <source>Creating folders...</source>
        <translation>Ordner werden erstellt...</translation>
    </message>
    <message>
        <source>ICQ or another Windows program is running in this Wine prefix and may change the contact lists while they are copied; a file that changes while it is copied is copied again.</source>
        <translation>ICQ oder ein anderes Windows-Programm läuft in diesem Wine-Präfix und kann die Kontaktlisten ändern, während sie kopiert werden; eine Datei, die sich beim Kopieren ändert, wird erneut kopiert.</translation>
    </message>
    <message>
        <source>ICQ or another Windows program is running in this Wine prefix. It may change the contact lists while they are copied; a file that changes while it is copied is copied again.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to back up anyway or click &apos;&apos;Cancel&apos;&apos; to abort the back up.</source>
        <translation>ICQ oder ein anderes Windows-Programm läuft in diesem Wine-Präfix. Es kann die Kontaktlisten ändern, während sie kopiert werden; eine Datei, die sich beim Kopieren ändert, wird erneut kopiert.<byte value="xd"/><byte value="xd"/>Klicken Sie auf &apos;&apos;OK&apos;&apos;, um trotzdem zu sichern, oder auf &apos;&apos;Abbrechen&apos;&apos;, um die Sicherung abzubrechen.</translation>
    </message>
    <message>
        <source>ICQ is running</source>
        <translation>ICQ läuft</translation>
    </message>
</context>
<context>
    <name>BackupSet</name>
    <message>
        <source>Disk full: there was no room left on the medium for the information file %1, so %2 is not a complete back up set. Make room on the medium and back up again.</source>
        <translation>Datenträger voll: Auf dem Datenträger war kein Platz mehr für die Informationsdatei %1, daher ist %2 keine vollständige Sicherung. Schaffen Sie Platz auf dem Datenträger und sichern Sie erneut.</translation>
    </message>
    <message>
        <source>Disk full: there was no room left on the medium for the file %1 in %2, so nothing was backed up. Make room on the medium and back up again.</source>
        <translation>Datenträger voll: Auf dem Datenträger war kein Platz mehr für die Datei %1 in %2, daher wurde nichts gesichert. Schaffen Sie Platz auf dem Datenträger und sichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>&amp;Back up now</source>
        <translation>&amp;Jetzt sichern</translation>
    </message>
    <message>
        <source>&amp;Restore now</source>
        <translation>Jetzt &amp;wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ClosingReport</name>
    <message>
        <source>and %1 more.<byte value="xd"/></source>
        <translation>und %1 weitere.<byte value="xd"/></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n Datei wurde nicht kopiert:<byte value="xd"/></numerusform>
            <numerusform>%n Dateien wurden nicht kopiert:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found, so nothing was copied from it.<byte value="xd"/></source>
        <translation>Der Ordner %1 wurde nicht gefunden, daher wurde nichts aus ihm kopiert.<byte value="xd"/></translation>
    </message>
    <message>
        <source>%1 in %2 is incomplete.<byte value="xd"/></source>
        <translation>%1 in %2 ist unvollständig.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Back up incomplete</source>
        <translation>Sicherung unvollständig</translation>
    </message>
    <message>
        <source>The restore into %1 is incomplete.<byte value="xd"/></source>
        <translation>Die Wiederherstellung in %1 ist unvollständig.<byte value="xd"/></translation>
    </message>
    <message>
        <source>The files not copied are as they were before; mend the cause and restore again.<byte value="xd"/></source>
        <translation>Die nicht kopierten Dateien sind unverändert; beheben Sie die Ursache und stellen Sie erneut wieder her.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Restore incomplete</source>
        <translation>Wiederherstellung unvollständig</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed while they were copied, each time they were copied, and were not copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n Datei hat sich bei jedem Kopieren geändert und wurde nicht kopiert:<byte value="xd"/></numerusform>
            <numerusform>%n Dateien haben sich bei jedem Kopieren geändert und wurden nicht kopiert:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so nothing in them was copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden, daher wurde nichts darin kopiert:<byte value="xd"/></numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden, daher wurde nichts darin kopiert:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be created, so nothing was copied into them:<byte value="xd"/></source>
        <translation>
            <numerusform>%n Ordner konnte nicht angelegt werden, daher wurde nichts hineinkopiert:<byte value="xd"/></numerusform>
            <numerusform>%n Ordner konnten nicht angelegt werden, daher wurde nichts hineinkopiert:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 kept its earlier files: its files are put in place together, and not all of them could be copied.<byte value="xd"/></source>
        <translation>Der Ordner %1 behielt seine früheren Dateien: Seine Dateien werden nur gemeinsam ersetzt, und nicht alle konnten kopiert werden.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Version des Programms zeigen und beenden.</translation>
    </message>
    <message>
        <source>Work on the Wine prefix in &lt;dir&gt; (instead of $WINEPREFIX).</source>
        <translation>Mit dem Wine-Präfix in &lt;dir&gt; arbeiten (statt $WINEPREFIX).</translation>
    </message>
    <message>
        <source>What to copy, separated by commas: contacts, bookmarks, uins, or all.</source>
        <translation>Was kopiert wird, durch Kommas getrennt: contacts, bookmarks, uins oder all.</translation>
    </message>
    <message>
        <source>The ICQ release: 98a, 99a or 99b.</source>
        <translation>Die ICQ-Version: 98a, 99a oder 99b.</translation>
    </message>
    <message>
        <source>restore: answer OK to the confirmation instead of asking.</source>
        <translation>restore: die Bestätigung mit OK beantworten, statt zu fragen.</translation>
    </message>
    <message>
        <source>Backs up and restores the contact lists, bookmarks and UIN folders of ICQ in its
Wine prefix. Without a command it opens its window.</source>
        <translation>Sichert die Kontaktlisten, Lesezeichen und UIN-Ordner von ICQ in seinem Wine-Präfix
und stellt sie wieder her. Ohne Befehl öffnet es sein Fenster.</translation>
    </message>
    <message>
        <source>The option %1 belongs to the %2 command.</source>
        <translation>Die Option %1 gehört zum Befehl %2.</translation>
    </message>
    <message>
        <source>The %1 command needs %2 FOLDER.</source>
        <translation>Der Befehl %1 braucht %2 FOLDER.</translation>
    </message>
    <message>
        <source>Unknown item &apos;%1&apos; in --items (contacts, bookmarks, uins, all).</source>
        <translation>Unbekannter Eintrag &apos;%1&apos; in --items (contacts, bookmarks, uins, all).</translation>
    </message>
    <message>
        <source>Unknown release &apos;%1&apos; in --release (98a, 99a, 99b).</source>
        <translation>Unbekannte Version &apos;%1&apos; in --release (98a, 99a, 99b).</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>Unbekannter Befehl &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The option --prefix needs a folder.</source>
        <translation>Die Option --prefix braucht einen Ordner.</translation>
    </message>
    <message>
        <source>Tarnwick Software
</source>
        <translation>Tarnwick Software
</translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; given with --prefix does not exist or has no drives (no dosdevices folder).</source>
        <translation>Das mit --prefix angegebene Wine-Präfix „%1“ gibt es nicht, oder es hat keine Laufwerke (kein Ordner dosdevices).</translation>
    </message>
    <message>
        <source>backup: the folder that receives the backup set &quot;Vellorin&quot;, as a Windows path (D:\Backups) or a Linux path (/media/me/STICK).</source>
        <translation>backup: der Ordner, der die Sicherung „Vellorin“ aufnimmt, als Windows-Pfad (D:\Backups) oder als Linux-Pfad (/media/me/STICK).</translation>
    </message>
    <message>
        <source>The ICQ folder, as a Windows path (C:\Program Files\ICQ) or a Linux path; without it, the folder ICQ registered.</source>
        <translation>Der ICQ-Ordner, als Windows-Pfad (C:\Program Files\ICQ) oder als Linux-Pfad; ohne diese Angabe der Ordner, den ICQ eingetragen hat.</translation>
    </message>
    <message>
        <source>The option %1 needs a folder, not an empty text.</source>
        <translation>Die Option %1 braucht einen Ordner, keinen leeren Text.</translation>
    </message>
    <message>
        <source>restore: restore also from a set whose last back up did not finish or left files out (--yes does not answer that).</source>
        <translation>restore: auch aus einer Sicherung wiederherstellen, deren letzter Sicherungslauf nicht fertig wurde oder Dateien ausließ (--yes beantwortet das nicht).</translation>
    </message>
    <message>
        <source>backup, restore: say what would be made, replaced and left, and write nothing, not even the registry.</source>
        <translation>backup, restore: sagen, was angelegt, ersetzt und belassen würde, und nichts schreiben, auch nicht in die Registry.</translation>
    </message>
    <message>
        <source>backup: make each back up a new set in a folder of its own below --to, named by the local date and time (&quot;2027-01-02 023000&quot;, then &quot;2027-01-02 023000-2&quot; within the same second), and keep the &lt;n&gt; newest whole sets.</source>
        <translation>backup: jede Sicherung als neuen Satz in einem eigenen Ordner unter --to anlegen, benannt nach örtlichem Datum und Uhrzeit („2027-01-02 023000“, in derselben Sekunde dann „2027-01-02 023000-2“), und die &lt;n&gt; neuesten vollständigen Sätze behalten.</translation>
    </message>
    <message>
        <source>list: the folder whose backup sets are listed, newest first.</source>
        <translation>list: der Ordner, dessen Sicherungssätze aufgelistet werden, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>verify: also say which files differ from the ICQ folder&apos;s and which are newer there.</source>
        <translation>verify: auch sagen, welche Dateien sich von denen im ICQ-Ordner unterscheiden und welche dort neuer sind.</translation>
    </message>
    <message>
        <source>backup or restore: the same backup or restore as the window&apos;s, without a window; verify: a set read back against its checksums; list: the sets below a folder.</source>
        <translation>backup oder restore: dieselbe Sicherung oder Wiederherstellung wie im Fenster, ohne Fenster; verify: ein Satz, gegen seine Prüfsummen zurückgelesen; list: die Sätze unter einem Ordner.</translation>
    </message>
    <message>
        <source>The option %1 belongs to the commands %2.</source>
        <translation>Die Option %1 gehört zu den Befehlen %2.</translation>
    </message>
    <message>
        <source>The option --keep needs a number of sets, 1 or more (&apos;%1&apos; is none).</source>
        <translation>Die Option --keep braucht eine Anzahl von Sätzen, 1 oder mehr (&apos;%1&apos; ist keine).</translation>
    </message>
    <message>
        <source>The options --keep and --dry-run do not go together.</source>
        <translation>Die Optionen --keep und --dry-run passen nicht zusammen.</translation>
    </message>
    <message>
        <source>
Examples:
  vellorin backup --to &apos;D:\Backups&apos; --items contacts,bookmarks,uins --release 99b
  vellorin restore --from &apos;D:\Backups\Vellorin&apos; --items all --release 99b --yes
  vellorin backup --to &apos;D:\Nightly&apos; --items all --release 99b --keep 7
  vellorin list --in &apos;D:\Nightly&apos;
  vellorin verify --from &apos;D:\Nightly\2027-01-02 023000\Vellorin&apos;

Every message box of the operation is printed as one line on standard error;
a control character in a name is printed escaped (\n).

Exit status:
  0  everything was copied and is on the disk (the window: it closed normally);
     verify: the set is whole
  1  the operation ran, but something was not copied; verify: the set is
     damaged, incomplete or could not be verified
     (the window: no display, or no usable Wine prefix)
  2  the command line is wrong
  3  the operation was refused: no usable prefix, a folder that is not there,
     nothing selected, no release, no ICQ, no backup set, Wine running in the
     prefix, the confirmation not given, a set that may be incomplete
     without --accept-incomplete
  130, 143  interrupted by Ctrl+C (SIGINT) or SIGTERM
</source>
        <translation>
Beispiele:
  vellorin backup --to &apos;D:\Backups&apos; --items contacts,bookmarks,uins --release 99b
  vellorin restore --from &apos;D:\Backups\Vellorin&apos; --items all --release 99b --yes
  vellorin backup --to &apos;D:\Nightly&apos; --items all --release 99b --keep 7
  vellorin list --in &apos;D:\Nightly&apos;
  vellorin verify --from &apos;D:\Nightly\2027-01-02 023000\Vellorin&apos;

Jedes Meldungsfenster des Vorgangs wird als eine Zeile auf die Standardfehlerausgabe
geschrieben; ein Steuerzeichen in einem Namen erscheint maskiert (\n).

Exit-Status:
  0  alles wurde kopiert und steht auf dem Datenträger (das Fenster: es wurde
     normal geschlossen); verify: der Satz ist vollständig
  1  der Vorgang lief, aber etwas wurde nicht kopiert; verify: der Satz ist
     beschädigt, unvollständig oder konnte nicht geprüft werden
     (das Fenster: keine Anzeige oder kein brauchbares Wine-Präfix)
  2  die Befehlszeile ist falsch
  3  der Vorgang wurde abgelehnt: kein brauchbares Präfix, ein Ordner, den es
     nicht gibt, nichts ausgewählt, keine Version, kein ICQ, keine Sicherung,
     Wine läuft im Präfix, die Bestätigung wurde nicht gegeben, ein womöglich
     unvollständiger Satz ohne --accept-incomplete
  130, 143  unterbrochen durch Strg+C (SIGINT) oder SIGTERM
</translation>
    </message>
    <message>
        <source>Usage: vellorin [--prefix DIR] [backup|restore|verify|list] [options]
Try &apos;vellorin --help&apos; for more.
</source>
        <translation>Aufruf: vellorin [--prefix DIR] [backup|restore|verify|list] [Optionen]
Mehr mit &apos;vellorin --help&apos;.
</translation>
    </message>
    <message>
        <source>restore, verify: the backup set folder itself, as a Windows path (D:\Backups\Vellorin) or a Linux path.</source>
        <translation>restore, verify: der Ordner der Sicherung selbst, als Windows-Pfad (D:\Backups\Vellorin) oder als Linux-Pfad.</translation>
    </message>
</context>
<context>
    <name>ConsoleOperation</name>
    <message>
        <source>Interrupted: the operation stopped between two files, and every file it copied is whole.</source>
        <translation>Unterbrochen: Der Vorgang hielt zwischen zwei Dateien an, und jede kopierte Datei ist vollständig.</translation>
    </message>
    <message>
        <source>no drive of the Wine prefix leads to this folder.</source>
        <translation>kein Laufwerk des Wine-Präfixes führt zu diesem Ordner.</translation>
    </message>
    <message>
        <source>%1 is %2 on the Wine prefix&apos;s drives.</source>
        <translation>%1 ist %2 auf den Laufwerken des Wine-Präfixes.</translation>
    </message>
    <message>
        <source>Removed the older back up set in %1.</source>
        <translation>Der ältere Sicherungssatz in %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>Could not remove the older back up set in %1: %2</source>
        <translation>Der ältere Sicherungssatz in %1 konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Interrupted while the copies were being written to the disk: that was waited for, and the message above says what the back up or restore holds.</source>
        <translation>Unterbrochen, während die Kopien auf den Datenträger geschrieben wurden: Darauf wurde gewartet, und die Meldung darüber sagt, was die Sicherung oder Wiederherstellung enthält.</translation>
    </message>
    <message>
        <source>Interrupted: nothing was done.</source>
        <translation>Unterbrochen: Es wurde nichts getan.</translation>
    </message>
    <message>
        <source>%1 could not be verified: it has no current checksum file, so the restored files were not checked against one.</source>
        <translation>%1 konnte nicht geprüft werden: Er hat keine aktuelle Prüfsummendatei, daher wurden die wiederhergestellten Dateien mit keiner verglichen.</translation>
    </message>
</context>
<context>
    <name>DialogFont</name>
    <message>
        <source>Debian package %1 (%2)</source>
        <translation>Debian-Paket %1 (%2)</translation>
    </message>
    <message>
        <source>Vellorin: fonts missing, from the %1. The windows fall back to the desktop&apos;s fonts, and some captions may not fit; install the package to mend it.</source>
        <translation>Vellorin: Es fehlen Schriften aus dem %1. Die Fenster nehmen stattdessen die Schriften des Desktops, und manche Beschriftungen passen dann nicht; installieren Sie das Paket, um das zu beheben.</translation>
    </message>
</context>
<context>
    <name>DryRun</name>
    <message>
        <source>make</source>
        <translation>anlegen</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>ersetzen</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>belassen</translation>
    </message>
    <message>
        <source>Would not restore: %1 is no back up set (it holds no Vellorin.txt).</source>
        <translation>Würde nicht wiederherstellen: %1 ist kein Sicherungssatz (er enthält keine Vellorin.txt).</translation>
    </message>
    <message>
        <source>Would not start: nothing is selected (--items).</source>
        <translation>Würde nicht beginnen: Nichts ist ausgewählt (--items).</translation>
    </message>
    <message>
        <source>(newer in the ICQ folder than in the set)</source>
        <translation>(im ICQ-Ordner neuer als im Satz)</translation>
    </message>
    <message>
        <source>(newer in the ICQ folder)</source>
        <translation>(im ICQ-Ordner neuer)</translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to make in %4: %1, to replace: %2, to leave as they are: %3; newer in the ICQ folder than in the set: %5.</source>
        <translation>Probelauf, nichts wurde geschrieben. Dateien, die in %4 anzulegen sind: %1, zu ersetzen: %2, zu belassen: %3; im ICQ-Ordner neuer als im Satz: %5.</translation>
    </message>
</context>
<context>
    <name>FileMethods</name>
    <message>
        <source>Error copying the file %1</source>
        <translation>Fehler beim Kopieren der Datei %1</translation>
    </message>
    <message>
        <source>Error copying the folder %1</source>
        <translation>Fehler beim Kopieren des Ordners %1</translation>
    </message>
</context>
<context>
    <name>FolderCopy</name>
    <message>
        <source>The file changed while it was copied, each time it was copied; it was not copied, and an earlier copy of it stays as it was.</source>
        <translation>Die Datei hat sich bei jedem Kopieren geändert; sie wurde nicht kopiert, und eine frühere Kopie von ihr bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The file is damaged in the back up: its contents are not those the back up recorded. It was not copied, and the file it would have replaced stays as it was.</source>
        <translation>Die Datei ist in der Sicherung beschädigt: Ihr Inhalt ist nicht der, den die Sicherung verzeichnet hat. Sie wurde nicht kopiert, und die Datei, die sie ersetzt hätte, bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The file was damaged on the medium: what was read back after it was written differs from what was copied. It was not put in place.</source>
        <translation>Die Datei wurde auf dem Datenträger beschädigt: Was nach dem Schreiben zurückgelesen wurde, weicht von dem Kopierten ab. Sie wurde nicht an ihren Platz gestellt.</translation>
    </message>
</context>
<context>
    <name>FolderHolds</name>
    <message>
        <source>Waiting for another back up or restore to finish with %1...</source>
        <translation>Warten, bis eine andere Sicherung oder Wiederherstellung mit %1 fertig ist...</translation>
    </message>
    <message>
        <source>Another back up or restore is using the folder %1 and did not finish within 10 seconds.<byte value="xd"/>Try again when it has finished.</source>
        <translation>Eine andere Sicherung oder Wiederherstellung verwendet den Ordner %1 und war nach 10 Sekunden nicht fertig.<byte value="xd"/>Versuchen Sie es erneut, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>Folder in use</source>
        <translation>Ordner wird verwendet</translation>
    </message>
</context>
<context>
    <name>IcqRelease</name>
    <message>
        <source>A back up of your UIN(s)</source>
        <translation>Eine Sicherung Ihrer UIN(s)</translation>
    </message>
    <message>
        <source>A back up of your ICQ Bookmarks</source>
        <translation>Eine Sicherung Ihrer ICQ-Lesezeichen</translation>
    </message>
    <message>
        <source>A back up of your ICQ Bookmarks and UIN(s)</source>
        <translation>Eine Sicherung Ihrer ICQ-Lesezeichen und UIN(s)</translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s)</source>
        <translation>Eine Sicherung Ihrer ICQ-Kontaktliste(n)</translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s) and UIN(s)</source>
        <translation>Eine Sicherung Ihrer ICQ-Kontaktliste(n) und UIN(s)</translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s) and Bookmarks</source>
        <translation>Eine Sicherung Ihrer ICQ-Kontaktliste(n) und Lesezeichen</translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s), Bookmarks and UIN(s)</source>
        <translation>Eine Sicherung Ihrer ICQ-Kontaktliste(n), Lesezeichen und UIN(s)</translation>
    </message>
    <message>
        <source>Your ICQ UIN(s) are now restored.</source>
        <translation>Ihre ICQ-UIN(s) sind jetzt wiederhergestellt.</translation>
    </message>
    <message>
        <source>Your ICQ UIN(s) is now restored.</source>
        <translation>Ihre ICQ-UIN(s) sind jetzt wiederhergestellt.</translation>
    </message>
    <message>
        <source>Your ICQ Bookmarks are now restored.</source>
        <translation>Ihre ICQ-Lesezeichen sind jetzt wiederhergestellt.</translation>
    </message>
    <message>
        <source>Your ICQ Bookmarks and UIN(s) are now restored.</source>
        <translation>Ihre ICQ-Lesezeichen und UIN(s) sind jetzt wiederhergestellt.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) is now restored.</source>
        <translation>Ihre ICQ-Kontaktliste(n) ist jetzt wiederhergestellt.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) and UIN(s) are now restored.</source>
        <translation>Ihre ICQ-Kontaktliste(n) und UIN(s) sind jetzt wiederhergestellt.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) and Bookmarks are now restored.</source>
        <translation>Ihre ICQ-Kontaktliste(n) und Lesezeichen sind jetzt wiederhergestellt.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s), Bookmarks are now restored.</source>
        <translation>Ihre ICQ-Kontaktliste(n) und Lesezeichen sind jetzt wiederhergestellt.</translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s), Bookmarks and UIN(s) are now restored.</source>
        <translation>Ihre ICQ-Kontaktliste(n), Lesezeichen und UIN(s) sind jetzt wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>IcqSide</name>
    <message>
        <source>Sorry - unable to locate your ICQ folder.<byte value="xd"/>You have to do this manually.</source>
        <translation>Leider wurde Ihr ICQ-Ordner nicht gefunden.<byte value="xd"/>Sie müssen ihn selbst angeben.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find ICQ</source>
        <translation>ICQ nicht gefunden</translation>
    </message>
    <message>
        <source>Error closing key.</source>
        <translation>Fehler beim Schließen des Schlüssels.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OperationMessages</name>
    <message>
        <source>The specified path for ICQ is not correct.<byte value="xd"/>You must specify the right path for ICQ.</source>
        <translation>Der angegebene Pfad für ICQ ist nicht richtig.<byte value="xd"/>Sie müssen den richtigen Pfad für ICQ angeben.</translation>
    </message>
    <message>
        <source>ICQ not found!</source>
        <translation>ICQ nicht gefunden!</translation>
    </message>
    <message>
        <source>You must select what version of ICQ you are using!</source>
        <translation>Sie müssen auswählen, welche ICQ-Version Sie benutzen!</translation>
    </message>
</context>
<context>
    <name>PendingRestore</name>
    <message>
        <source>A restore into %1 stopped while it put the files of %2 in place: some of them are restored, some are as they were.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to finish the restore or click &apos;&apos;Cancel&apos;&apos; to put the earlier files back.</source>
        <translation>Eine Wiederherstellung in %1 brach ab, während sie die Dateien von %2 an ihren Platz stellte: Manche sind wiederhergestellt, manche sind, wie sie waren.<byte value="xd"/><byte value="xd"/>Klicken Sie auf &apos;&apos;OK&apos;&apos;, um die Wiederherstellung abzuschließen, oder auf &apos;&apos;Abbrechen&apos;&apos;, um die früheren Dateien zurückzulegen.</translation>
    </message>
    <message>
        <source>Restore not finished!</source>
        <translation>Wiederherstellung nicht abgeschlossen!</translation>
    </message>
    <message>
        <source>The restore of %1 is finished: its files are the restored ones.</source>
        <translation>Die Wiederherstellung von %1 ist abgeschlossen: Seine Dateien sind die wiederhergestellten.</translation>
    </message>
    <message>
        <source>The files of %1 are as they were before the restore.</source>
        <translation>Die Dateien von %1 sind, wie sie vor der Wiederherstellung waren.</translation>
    </message>
</context>
<context>
    <name>Prefix</name>
    <message>
        <source>The Wine prefix &quot;%1&quot; named by WINEPREFIX is not an absolute path.</source>
        <translation>Das in WINEPREFIX genannte Wine-Präfix „%1“ ist kein absoluter Pfad.</translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; named by WINEPREFIX does not exist or has no drives (no dosdevices folder).</source>
        <translation>Das in WINEPREFIX genannte Wine-Präfix „%1“ gibt es nicht, oder es hat keine Laufwerke (kein Ordner dosdevices).</translation>
    </message>
    <message>
        <source>No Wine prefix was found: neither WINEPREFIX nor HOME is set, so the program cannot tell where its files are.</source>
        <translation>Kein Wine-Präfix gefunden: Weder WINEPREFIX noch HOME ist gesetzt, daher weiß das Programm nicht, wo seine Dateien liegen.</translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; could not be created: %2.</source>
        <translation>Das Wine-Präfix „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s), </source>
        <translation>
            <numerusform>%1 von %n Datei, </numerusform>
            <numerusform>%1 von %n Dateien, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), </source>
        <translation>
            <numerusform>%n Datei, </numerusform>
            <numerusform>%n Dateien, </numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>, writing to the disk</source>
        <translation>, wird auf den Datenträger geschrieben</translation>
    </message>
</context>
<context>
    <name>RegistryAgent</name>
    <message>
        <source>The configuration registry database is corrupt.</source>
        <translation>Die Konfigurationsregistrierungsdatenbank ist beschädigt.</translation>
    </message>
    <message>
        <source>The configuration registry key is invalid.</source>
        <translation>Der Konfigurationsregistrierungsschlüssel ist ungültig.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be opened.</source>
        <translation>Der Konfigurationsregistrierungsschlüssel konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be read.</source>
        <translation>Der Konfigurationsregistrierungsschlüssel konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be written.</source>
        <translation>Der Konfigurationsregistrierungsschlüssel konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>One of the files in the Registry database had to be recovered by use of a log or alternate copy. The recovery was successful.</source>
        <translation>Eine der Dateien der Registrierungsdatenbank musste mit Hilfe eines Protokolls oder einer Zweitkopie wiederhergestellt werden. Die Wiederherstellung war erfolgreich.</translation>
    </message>
    <message>
        <source>The Registry is corrupt. The structure of one of the files that contains Registry data is corrupt, or the system&apos;s image of the file in memory is corrupt, or the file could not be recovered because the alternate copy or log was absent or corrupt.</source>
        <translation>Die Registrierung ist beschädigt. Die Struktur einer der Dateien mit Registrierungsdaten ist beschädigt, oder das Abbild der Datei im Speicher des Systems ist beschädigt, oder die Datei konnte nicht wiederhergestellt werden, weil die Zweitkopie oder das Protokoll fehlte oder beschädigt war.</translation>
    </message>
    <message>
        <source>An I/O operation initiated by the Registry failed unrecoverably. The Registry could not read in, or write out, or flush, one of the files that contain the system&apos;s image of the Registry.</source>
        <translation>Ein von der Registrierung eingeleiteter E/A-Vorgang ist endgültig fehlgeschlagen. Die Registrierung konnte eine der Dateien mit dem Abbild der Registrierung des Systems nicht einlesen, nicht ausschreiben oder nicht leeren.</translation>
    </message>
    <message>
        <source>The system has attempted to load or restore a file into the Registry, but the specified file is not in a Registry file format.</source>
        <translation>Das System hat versucht, eine Datei in die Registrierung zu laden oder wiederherzustellen, aber die angegebene Datei hat kein Registrierungsdateiformat.</translation>
    </message>
    <message>
        <source>Illegal operation attempted on a Registry key which has been marked for deletion.</source>
        <translation>Unzulässiger Vorgang an einem Registrierungsschlüssel, der zum Löschen markiert ist.</translation>
    </message>
    <message>
        <source>System could not allocate the required space in a Registry log.</source>
        <translation>Das System konnte den benötigten Platz in einem Registrierungsprotokoll nicht zuweisen.</translation>
    </message>
    <message>
        <source>Cannot create a symbolic link in a Registry key that already has subkeys or values.</source>
        <translation>In einem Registrierungsschlüssel, der bereits Unterschlüssel oder Werte hat, kann keine symbolische Verknüpfung erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot create a stable subkey under a volatile parent key.</source>
        <translation>Unter einem flüchtigen übergeordneten Schlüssel kann kein dauerhafter Unterschlüssel erstellt werden.</translation>
    </message>
    <message>
        <source>The transaction state of a Registry subtree is incompatible with the requested operation.</source>
        <translation>Der Transaktionszustand eines Registrierungsteilbaums ist mit dem angeforderten Vorgang nicht vereinbar.</translation>
    </message>
    <message>
        <source>You have not provided a registry key.</source>
        <translation>Sie haben keinen Registrierungsschlüssel angegeben.</translation>
    </message>
    <message>
        <source>You have not provided a sub key.</source>
        <translation>Sie haben keinen Unterschlüssel angegeben.</translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <source>Your ICQ is now being restored ...</source>
        <translation>Ihr ICQ wird jetzt wiederhergestellt ...</translation>
    </message>
    <message>
        <source>The specified path for ICQ back up is not correct.<byte value="xd"/>You must specify the right path for your ICQ back up.</source>
        <translation>Der angegebene Pfad für die ICQ-Sicherung ist nicht richtig.<byte value="xd"/>Sie müssen den richtigen Pfad für Ihre ICQ-Sicherung angeben.</translation>
    </message>
    <message>
        <source>ICQ back up not found!</source>
        <translation>ICQ-Sicherung nicht gefunden!</translation>
    </message>
    <message>
        <source>You haven&apos;t selected anything to restore!</source>
        <translation>Sie haben nichts zum Wiederherstellen ausgewählt!</translation>
    </message>
    <message>
        <source>Before restoring make sure that ICQ and NetDetect Agent are closed.<byte value="xd"/><byte value="xd"/>To close NetDetect Agent hit CTRL+ALT+DELETE only once.<byte value="xd"/>Highlight Ndetect and click &apos;&apos;End task&apos;&apos;.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to continue or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation>Stellen Sie vor dem Wiederherstellen sicher, dass ICQ und NetDetect Agent geschlossen sind.<byte value="xd"/><byte value="xd"/>Um NetDetect Agent zu schließen, drücken Sie STRG+ALT+ENTF nur einmal.<byte value="xd"/>Markieren Sie Ndetect und klicken Sie auf &apos;&apos;Task beenden&apos;&apos;.<byte value="xd"/><byte value="xd"/>Klicken Sie auf &apos;&apos;OK&apos;&apos;, um fortzufahren, oder auf &apos;&apos;Abbrechen&apos;&apos;, um das Wiederherstellen abzubrechen.</translation>
    </message>
    <message>
        <source>IMPORTANT!</source>
        <translation>WICHTIG!</translation>
    </message>
    <message>
        <source>ICQ or another Windows program is still running in this Wine prefix. When it ends, it would write its old data over the restored files.<byte value="xd"/><byte value="xd"/>Close ICQ and the other Windows programs of this prefix, or end them all with this command:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Then click &quot;Restore now&quot; again.</source>
        <translation>ICQ oder ein anderes Windows-Programm läuft noch in diesem Wine-Präfix. Wenn es endet, würde es seine alten Daten über die wiederhergestellten Dateien schreiben.<byte value="xd"/><byte value="xd"/>Schließen Sie ICQ und die anderen Windows-Programme dieses Präfixes, oder beenden Sie sie alle mit diesem Befehl:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Klicken Sie dann noch einmal auf „Jetzt wiederherstellen“.</translation>
    </message>
    <message>
        <source>Close ICQ first!</source>
        <translation>Schließen Sie zuerst ICQ!</translation>
    </message>
    <message>
        <source>The last back up into %1 did not finish, so this back up may be incomplete: some of its files may come from an earlier back up and some from the unfinished one.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to restore from it anyway or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation>Die letzte Sicherung in %1 wurde nicht abgeschlossen, daher kann diese Sicherung unvollständig sein: Manche ihrer Dateien können aus einer früheren Sicherung stammen und manche aus der unvollendeten.<byte value="xd"/><byte value="xd"/>Klicken Sie auf &apos;&apos;OK&apos;&apos;, um trotzdem daraus wiederherzustellen, oder auf &apos;&apos;Abbrechen&apos;&apos;, um das Wiederherstellen abzubrechen.</translation>
    </message>
    <message>
        <source>Back up not finished!</source>
        <translation>Sicherung nicht abgeschlossen!</translation>
    </message>
    <message>
        <source>The specified ICQ back up path is not correct.<byte value="xd"/>You must include the folder &quot;Vellorin&quot; in the specified path.</source>
        <translation>Der angegebene Pfad der ICQ-Sicherung ist nicht richtig.<byte value="xd"/>Der angegebene Pfad muss den Ordner „Vellorin“ enthalten.</translation>
    </message>
    <message>
        <source>every file in %1, older since %2<byte value="xd"/></source>
        <translation>jede Datei in %1, veraltet seit %2<byte value="xd"/></translation>
    </message>
    <message>
        <source>%1, older since %2<byte value="xd"/></source>
        <translation>%1, veraltet seit %2<byte value="xd"/></translation>
    </message>
    <message>
        <source>The last back up into %1 could not refresh every file. These files of the back up are older than the others:<byte value="xd"/>%2<byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to restore them anyway or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation>Die letzte Sicherung in %1 konnte nicht alle Dateien erneuern. Diese Dateien der Sicherung sind älter als die übrigen:<byte value="xd"/>%2<byte value="xd"/>Klicken Sie auf &apos;&apos;OK&apos;&apos;, um sie trotzdem wiederherzustellen, oder auf &apos;&apos;Abbrechen&apos;&apos;, um das Wiederherstellen abzubrechen.</translation>
    </message>
    <message>
        <source>Back up partly older!</source>
        <translation>Sicherung teilweise veraltet!</translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Unzulässiger Prozeduraufruf oder unzulässiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Dateiname oder -nummer falsch</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>File already open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Fehler beim Lesen/Schreiben des Geräts</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation>Zu viele Dateien</translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation>Gerät nicht verfügbar</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation>Datenträger nicht bereit</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>Drive %1: is not available.<byte value="xd"/>Insert its disk or connect it again, then try once more.</source>
        <translation>Laufwerk %1: ist nicht verfügbar.<byte value="xd"/>Legen Sie seinen Datenträger ein oder verbinden Sie es wieder, und versuchen Sie es dann noch einmal.</translation>
    </message>
    <message>
        <source>The medium is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Drive %1: is read-only.</source>
        <translation>Laufwerk %1: ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>You have no permission to write in this folder.</source>
        <translation>Sie haben keine Berechtigung, in diesen Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>You have no permission to write in %1.</source>
        <translation>Sie haben keine Berechtigung, in %1 zu schreiben.</translation>
    </message>
    <message>
        <source>The medium does not allow this name. FAT, exFAT and NTFS refuse the characters &quot; * / : &lt; &gt; ? \ | and control characters in names.</source>
        <translation>Der Datenträger erlaubt diesen Namen nicht. FAT, exFAT und NTFS lassen die Zeichen &quot; * / : &lt; &gt; ? \ | und Steuerzeichen in Namen nicht zu.</translation>
    </message>
    <message>
        <source>The name is too long for the medium. FAT, exFAT and NTFS allow at most 255 characters in a name, Linux file systems 255 bytes.</source>
        <translation>Der Name ist für den Datenträger zu lang. FAT, exFAT und NTFS erlauben höchstens 255 Zeichen in einem Namen, Linux-Dateisysteme 255 Byte.</translation>
    </message>
    <message>
        <source>The file is larger than the medium allows. FAT32 holds files of at most 4 GiB less one byte; exFAT and NTFS hold larger ones.</source>
        <translation>Die Datei ist größer, als der Datenträger erlaubt. FAT32 fasst Dateien von höchstens 4 GiB weniger ein Byte; exFAT und NTFS fassen größere.</translation>
    </message>
    <message>
        <source>The medium does not allow this name: its file system takes only ASCII characters in names.</source>
        <translation>Der Datenträger erlaubt diesen Namen nicht: Sein Dateisystem nimmt in Namen nur ASCII-Zeichen an.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: a file of that name is there. Move or rename that file, then try once more.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: Dort liegt eine Datei dieses Namens. Verschieben oder benennen Sie diese Datei um und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>SetList</name>
    <message>
        <source>whole</source>
        <translation>vollständig</translation>
    </message>
    <message>
        <source>not verified</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>made</source>
        <translation>erstellt</translation>
    </message>
    <message>
        <source>state</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>items</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>There is no back up set in %1.</source>
        <translation>In %1 gibt es keinen Sicherungssatz.</translation>
    </message>
</context>
<context>
    <name>TerminalDialogs</name>
    <message>
        <source>Not confirmed: standard input is not a terminal; give --yes to answer OK.</source>
        <translation>Nicht bestätigt: Die Standardeingabe ist kein Terminal; geben Sie --yes an, um mit OK zu antworten.</translation>
    </message>
    <message>
        <source>OK or Cancel? [y/N] </source>
        <translation>OK oder Abbrechen? [y/N] </translation>
    </message>
    <message>
        <source>Not restored: this back up may be incomplete; give --accept-incomplete to restore from it anyway.</source>
        <translation>Nicht wiederhergestellt: Diese Sicherung ist womöglich unvollständig; geben Sie --accept-incomplete an, um dennoch daraus wiederherzustellen.</translation>
    </message>
    <message>
        <source>Answered with the default button, %1: standard input is not a terminal.</source>
        <translation>Mit der Standardschaltfläche beantwortet, %1: Die Standardeingabe ist kein Terminal.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Tarnwick Vellorin v3.5</source>
        <translation>Tarnwick Vellorin v3.5</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>%1 could not be verified: it was backed up into after its checksum file was written (by another installation).</source>
        <translation>%1 konnte nicht geprüft werden: Nach dem Schreiben seiner Prüfsummendatei wurde (von einer anderen Installation) hinein gesichert.</translation>
    </message>
    <message>
        <source>%1 could not be verified: it has no checksum file (it was made by an older version).</source>
        <translation>%1 konnte nicht geprüft werden: Er hat keine Prüfsummendatei (er wurde von einer älteren Version erstellt).</translation>
    </message>
    <message>
        <source>damaged  %1</source>
        <translation>beschädigt  %1</translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation>fehlt  %1</translation>
    </message>
    <message>
        <source>unreadable  %1: %2</source>
        <translation>unlesbar  %1: %2</translation>
    </message>
    <message>
        <source>unlisted  %1</source>
        <translation>nicht verzeichnet  %1</translation>
    </message>
    <message>
        <source>older  %1 (not refreshed since %2)</source>
        <translation>veraltet  %1 (nicht erneuert seit %2)</translation>
    </message>
    <message>
        <source>unfinished  the last back up into the set did not finish</source>
        <translation>unvollendet  die letzte Sicherung in diesen Satz wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>only in the set  %1</source>
        <translation>nur im Satz  %1</translation>
    </message>
    <message>
        <source>only in the ICQ folder  %1</source>
        <translation>nur im ICQ-Ordner  %1</translation>
    </message>
    <message>
        <source>differs, newer in the ICQ folder  %1</source>
        <translation>verschieden, im ICQ-Ordner neuer  %1</translation>
    </message>
    <message>
        <source>differs  %1</source>
        <translation>verschieden  %1</translation>
    </message>
    <message>
        <source>%1 is no back up set: it holds no Vellorin.txt.</source>
        <translation>%1 ist kein Sicherungssatz: Er enthält keine Vellorin.txt.</translation>
    </message>
    <message>
        <source>%1 is whole: every file matches its checksum.</source>
        <translation>%1 ist vollständig: Jede Datei stimmt mit ihrer Prüfsumme überein.</translation>
    </message>
    <message>
        <source>%1 is not whole.</source>
        <translation>%1 ist nicht vollständig.</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::HelpMenu</name>
    <message>
        <source>How to back up ICQ is not available in the restore window.</source>
        <translation>Die Anleitung zum Sichern von ICQ gibt es im Fenster zum Wiederherstellen nicht.</translation>
    </message>
    <message>
        <source>How to restore ICQ is not available in the back up window.</source>
        <translation>Die Anleitung zum Wiederherstellen von ICQ gibt es im Fenster zum Sichern nicht.</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::HelpTextWindow</name>
    <message>
        <source>How to Back up your ICQ Contact List and Bookmarks</source>
        <translation>So sichern Sie Ihre ICQ-Kontaktliste und Lesezeichen</translation>
    </message>
    <message>
        <source>How to Restore your ICQ Contact List and Bookmarks</source>
        <translation>So stellen Sie Ihre ICQ-Kontaktliste und Lesezeichen wieder her</translation>
    </message>
    <message>
        <source>You can help me!</source>
        <translation>Sie können mir helfen!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>HOW TO BACK UP YOUR ICQ CONTACT LIST(S),<byte value="xd"/>
BOOKMARKS AND UIN(S) WITH TARNWICK VELLORIN<byte value="xd"/>
<byte value="xd"/>
This is version 3.5 of Vellorin. It saves your back up on any drive<byte value="xd"/>
you like, it also backs up ICQ99b, it has a help section of its own,<byte value="xd"/>
and it finds the ICQ folder on your computer by itself.<byte value="xd"/>
<byte value="xd"/>
When Vellorin is started, do as follows:<byte value="xd"/>
<byte value="xd"/>
1. Select BACK UP and click &quot;Next&quot;.<byte value="xd"/>
<byte value="xd"/>
2. On the left side, choose the drive on which ICQ is installed.<byte value="xd"/>
   Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
3. If ICQ is not found, double-click in the folder list until the<byte value="xd"/>
   text field below it shows the right path, for example<byte value="xd"/>
   &quot;C:\Program Files\Icq&quot;.<byte value="xd"/>
<byte value="xd"/>
4. On the right side, select the drive on which you want your back<byte value="xd"/>
   up. If Vellorin v3.0 or v3.5 has made a back up before, the last<byte value="xd"/>
   back up location is found automatically.<byte value="xd"/>
<byte value="xd"/>
5. If it is not found, double-click in the folder list until the<byte value="xd"/>
   text field shows the path for your back up, for example<byte value="xd"/>
   &quot;C:\Backup&quot;. A new folder &quot;Vellorin&quot; is made automatically below<byte value="xd"/>
   that path.<byte value="xd"/>
<byte value="xd"/>
6. Choose what you want to back up: Contact List, Bookmarks and<byte value="xd"/>
   UIN(s).<byte value="xd"/>
<byte value="xd"/>
7. Select the version of ICQ that you use.<byte value="xd"/>
<byte value="xd"/>
8. Click the button &quot;Back up now&quot;.<byte value="xd"/>
<byte value="xd"/>
DO NOT DELETE THE FILE &quot;Vellorin.txt&quot; THAT THE BACK UP<byte value="xd"/>
CREATES IN THE FOLDER &quot;Vellorin&quot;. YOU NEED IT WHEN<byte value="xd"/>
YOU RESTORE.<byte value="xd"/>
<byte value="xd"/>
A message then tells you where your back up is saved. Keep the back<byte value="xd"/>
up in a safe place.</source>
        <translation>SO SICHERN SIE IHRE ICQ-KONTAKTLISTE(N),<byte value="xd"/>
LESEZEICHEN UND UIN(S) MIT TARNWICK VELLORIN<byte value="xd"/>
<byte value="xd"/>
Diese Version 3.5 von Vellorin speichert Ihre Sicherung auf<byte value="xd"/>
einem beliebigen Laufwerk, sichert auch ICQ99b, hat eine eigene<byte value="xd"/>
Hilfe und findet den ICQ-Ordner auf Ihrem Computer von selbst.<byte value="xd"/>
<byte value="xd"/>
Gehen Sie nach dem Start von Vellorin so vor:<byte value="xd"/>
<byte value="xd"/>
1. Wählen Sie SICHERN und klicken Sie auf „Weiter“.<byte value="xd"/>
<byte value="xd"/>
2. Wählen Sie links das Laufwerk, auf dem ICQ installiert ist.<byte value="xd"/>
   Normalerweise findet Vellorin es von selbst.<byte value="xd"/>
<byte value="xd"/>
3. Wird ICQ nicht gefunden, doppelklicken Sie so lange in der<byte value="xd"/>
   Ordnerliste, bis das Textfeld darunter den richtigen Pfad<byte value="xd"/>
   zeigt, zum Beispiel „C:\Program Files\Icq“.<byte value="xd"/>
<byte value="xd"/>
4. Wählen Sie rechts das Laufwerk, auf dem Ihre Sicherung<byte value="xd"/>
   liegen soll. Hat Vellorin v3.0 oder v3.5 schon einmal<byte value="xd"/>
   gesichert, wird der letzte Ort der Sicherung von selbst<byte value="xd"/>
   gefunden.<byte value="xd"/>
<byte value="xd"/>
5. Wird er nicht gefunden, doppelklicken Sie so lange in der<byte value="xd"/>
   Ordnerliste, bis das Textfeld den Pfad für Ihre Sicherung<byte value="xd"/>
   zeigt, zum Beispiel „C:\Backup“. Unter diesem Pfad wird<byte value="xd"/>
   von selbst ein neuer Ordner „Vellorin“ angelegt.<byte value="xd"/>
<byte value="xd"/>
6. Wählen Sie, was Sie sichern möchten: Kontaktliste,<byte value="xd"/>
   Lesezeichen und UIN(s).<byte value="xd"/>
<byte value="xd"/>
7. Wählen Sie die ICQ-Version, die Sie benutzen.<byte value="xd"/>
<byte value="xd"/>
8. Klicken Sie auf die Schaltfläche „Jetzt sichern“.<byte value="xd"/>
<byte value="xd"/>
LÖSCHEN SIE NICHT DIE DATEI „Vellorin.txt“, DIE DIE<byte value="xd"/>
SICHERUNG IM ORDNER „Vellorin“ ANLEGT. SIE WIRD<byte value="xd"/>
BEIM WIEDERHERSTELLEN GEBRAUCHT.<byte value="xd"/>
<byte value="xd"/>
Eine Meldung sagt Ihnen dann, wo Ihre Sicherung gespeichert<byte value="xd"/>
ist. Bewahren Sie die Sicherung an einem sicheren Ort auf.</translation>
    </message>
    <message>
        <source>HOW TO RESTORE YOUR ICQ CONTACT LIST AND BOOKMARKS<byte value="xd"/>
<byte value="xd"/>
After reinstallation of ICQ start Vellorin and do as follows:<byte value="xd"/>
<byte value="xd"/>
1. Select RESTORE and click &quot;Next&quot;.<byte value="xd"/>
<byte value="xd"/>
2. On the left side, choose the drive on which ICQ is installed.<byte value="xd"/>
   Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
3. If ICQ is not found, double-click in the folder list until the<byte value="xd"/>
   text field below it shows the right path, for example<byte value="xd"/>
   &quot;C:\Program Files\Icq&quot;.<byte value="xd"/>
<byte value="xd"/>
4. On the right side, select the drive on which your back up was<byte value="xd"/>
   saved. Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
5. If it is not found, double-click in the folder list until the<byte value="xd"/>
   text field shows the path of your back up, for example<byte value="xd"/>
   &quot;C:\Backup\Vellorin&quot;. Make sure that the folder &quot;Vellorin&quot; is in<byte value="xd"/>
   the selected path.<byte value="xd"/>
<byte value="xd"/>
6. Choose what you want to restore: Contact List, Bookmarks and<byte value="xd"/>
   UIN(s).<byte value="xd"/>
<byte value="xd"/>
7. Select the version of ICQ that you use. If you restore to ICQ99b<byte value="xd"/>
   for the first time from a back up of ICQ99a, select &quot;ICQ99a&quot;.<byte value="xd"/>
<byte value="xd"/>
8. Click the button &quot;Restore now&quot;.<byte value="xd"/>
<byte value="xd"/>
A message then tells you that your contact list and bookmarks are<byte value="xd"/>
restored.</source>
        <translation>SO STELLEN SIE IHRE ICQ-KONTAKTLISTE UND LESEZEICHEN<byte value="xd"/>
WIEDER HER<byte value="xd"/>
<byte value="xd"/>
Starten Sie Vellorin nach der Neuinstallation von ICQ und<byte value="xd"/>
gehen Sie so vor:<byte value="xd"/>
<byte value="xd"/>
1. Wählen Sie WIEDERHERSTELLEN und klicken Sie auf „Weiter“.<byte value="xd"/>
<byte value="xd"/>
2. Wählen Sie links das Laufwerk, auf dem ICQ installiert ist.<byte value="xd"/>
   Normalerweise findet Vellorin es von selbst.<byte value="xd"/>
<byte value="xd"/>
3. Wird ICQ nicht gefunden, doppelklicken Sie so lange in der<byte value="xd"/>
   Ordnerliste, bis das Textfeld darunter den richtigen Pfad<byte value="xd"/>
   zeigt, zum Beispiel „C:\Program Files\Icq“.<byte value="xd"/>
<byte value="xd"/>
4. Wählen Sie rechts das Laufwerk, auf dem Ihre Sicherung<byte value="xd"/>
   gespeichert wurde. Normalerweise findet Vellorin es von<byte value="xd"/>
   selbst.<byte value="xd"/>
<byte value="xd"/>
5. Wird es nicht gefunden, doppelklicken Sie so lange in der<byte value="xd"/>
   Ordnerliste, bis das Textfeld den Pfad Ihrer Sicherung<byte value="xd"/>
   zeigt, zum Beispiel „C:\Backup\Vellorin“. Achten Sie<byte value="xd"/>
   darauf, dass der Ordner „Vellorin“ im gewählten Pfad<byte value="xd"/>
   enthalten ist.<byte value="xd"/>
<byte value="xd"/>
6. Wählen Sie, was Sie wiederherstellen möchten: Kontaktliste,<byte value="xd"/>
   Lesezeichen und UIN(s).<byte value="xd"/>
<byte value="xd"/>
7. Wählen Sie die ICQ-Version, die Sie benutzen. Stellen Sie<byte value="xd"/>
   zum ersten Mal eine Sicherung von ICQ99a in ICQ99b wieder<byte value="xd"/>
   her, wählen Sie „ICQ99a“.<byte value="xd"/>
<byte value="xd"/>
8. Klicken Sie auf die Schaltfläche „Jetzt wiederherstellen“.<byte value="xd"/>
<byte value="xd"/>
Eine Meldung sagt Ihnen dann, dass Ihre Kontaktliste und<byte value="xd"/>
Ihre Lesezeichen wiederhergestellt sind.</translation>
    </message>
    <message>
        <source>YOU CAN HELP ME!<byte value="xd"/>
<byte value="xd"/>
Tarnwick Vellorin is free, and it will stay free.<byte value="xd"/>
<byte value="xd"/>
If you find Vellorin useful, you can help me go on<byte value="xd"/>
writing free programs with a small voluntary<byte value="xd"/>
payment: send a cheque for 5 US dollars to the<byte value="xd"/>
address below.<byte value="xd"/>
<byte value="xd"/>
Please enclose your name and your e-mail address.<byte value="xd"/>
Everyone who pays gets lifetime e-mail support and<byte value="xd"/>
a notice of every update and every new program.<byte value="xd"/>
<byte value="xd"/>
Tarn Wickström<byte value="xd"/>
Tarnwick Software<byte value="xd"/>
Box 123<byte value="xd"/>
111 22 Exampleton<byte value="xd"/>
Sweden<byte value="xd"/>
<byte value="xd"/>
THANK YOU FOR YOUR SUPPORT!!</source>
        <translation>SIE KÖNNEN MIR HELFEN!<byte value="xd"/>
<byte value="xd"/>
Tarnwick Vellorin ist kostenlos und bleibt es auch.<byte value="xd"/>
<byte value="xd"/>
Wenn Ihnen Vellorin nützt, können Sie mir mit<byte value="xd"/>
einem kleinen freiwilligen Betrag helfen, weiter<byte value="xd"/>
kostenlose Programme zu schreiben: Schicken Sie<byte value="xd"/>
einen Scheck über 5 US-Dollar an die unten<byte value="xd"/>
genannte Adresse.<byte value="xd"/>
<byte value="xd"/>
Bitte geben Sie Ihren Namen und Ihre E-Mail-<byte value="xd"/>
Adresse an. Wer zahlt, erhält lebenslang Hilfe<byte value="xd"/>
per E-Mail und eine Nachricht zu jeder neuen<byte value="xd"/>
Version und jedem neuen Programm.<byte value="xd"/>
<byte value="xd"/>
Tarn Wickström<byte value="xd"/>
Tarnwick Software<byte value="xd"/>
Box 123<byte value="xd"/>
111 22 Exampleton<byte value="xd"/>
Sweden<byte value="xd"/>
<byte value="xd"/>
VIELEN DANK FÜR IHRE UNTERSTÜTZUNG!!</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::OperationProgressBar</name>
    <message numerus="yes">
        <source>%1 of %n file(s), %2 of %3</source>
        <translation>
            <numerusform>%1 von %n Datei, %2 von %3</numerusform>
            <numerusform>%1 von %n Dateien, %2 von %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Writing everything to the disk</source>
        <translation>Alles wird auf den Datenträger geschrieben</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Copy progress</source>
        <translation>Fortschritt des Kopierens</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmAbout</name>
    <message>
        <source>Tarnwick Vellorin is a small and simple application, that&apos;s really easy to use. It creates a back up of your ICQ contactlist, which means that if you have to reinstall you can easily restore your contactlist. You can of course do this manually, but if you don&apos;t know which files you should back up, this little application does the job for you. Very simple to use.</source>
        <translation>Tarnwick Vellorin ist ein kleines, wirklich leicht zu bedienendes Programm. Es sichert Ihre ICQ-Kontaktliste, damit Sie sie nach einer Neuinstallation leicht wiederherstellen können. Das geht auch von Hand, aber wenn Sie nicht wissen, welche Dateien Sie sichern müssen, erledigt dieses kleine Programm das für Sie. Ganz einfach.</translation>
    </message>
    <message>
        <source>This version is FREEWARE and if you decide to use this application, I would appreciate if you would send me som feedback. (Click my name below.) See more info in the Help section of Vellorin.</source>
        <translation>Diese Version ist FREEWARE. Wenn Sie das Programm benutzen, würde ich mich über eine Rückmeldung freuen. (Klicken Sie unten auf meinen Namen.) Mehr dazu in der Hilfe von Vellorin.</translation>
    </message>
    <message>
        <source>About Tarnwick Vellorin v3.5</source>
        <translation>Über Tarnwick Vellorin v3.5</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin</source>
        <translation>Tarnwick Vellorin</translation>
    </message>
    <message>
        <source>Version 3.5.0</source>
        <translation>Version 3.5.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Send e-mail to the author</source>
        <translation>E-Mail an den Autor senden</translation>
    </message>
    <message>
        <source>Copyright %1 1999-</source>
        <translation>Copyright %1 1999-</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmNewFolder</name>
    <message>
        <source>You haven&apos;t entered a new folder name.<byte value="xd"/><byte value="xd"/>You must enter a name or click &quot;Cancel&quot;.</source>
        <translation>Sie haben keinen Namen für den neuen Ordner eingegeben.<byte value="xd"/><byte value="xd"/>Geben Sie einen Namen ein oder klicken Sie auf „Abbrechen“.</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Neuen Ordner anlegen</translation>
    </message>
    <message>
        <source>Current folder:</source>
        <translation>Aktueller Ordner:</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Name des neuen Ordners:</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Name des neuen Ordners</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmVellorin</name>
    <message>
        <source>Stay in touch with your friends</source>
        <translation>Bleiben Sie mit Ihren Freunden in Kontakt</translation>
    </message>
    <message>
        <source>This menu item is not available before you click &quot;Next &gt;&gt;&quot;.</source>
        <translation>Dieser Menüpunkt ist erst verfügbar, wenn Sie auf „Weiter &gt;&gt;“ geklickt haben.</translation>
    </message>
    <message>
        <source>You are already here.</source>
        <translation>Sie sind bereits hier.</translation>
    </message>
    <message>
        <source>Stay in touch with your ICQ friends.<byte value="xd"/>Back up your ICQ Contact List often.<byte value="xd"/><byte value="xd"/>Thank you for using Tarnwick Vellorin.</source>
        <translation>Bleiben Sie mit Ihren ICQ-Freunden in Kontakt.<byte value="xd"/>Sichern Sie Ihre ICQ-Kontaktliste oft.<byte value="xd"/><byte value="xd"/>Danke, dass Sie Tarnwick Vellorin benutzen.</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - %1 1999-2001 Tarnwick Software</source>
        <translation>Tarnwick Vellorin v3.5 - %1 1999-2001 Tarnwick Software</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - BACK UP</source>
        <translation>Tarnwick Vellorin v3.5 - SICHERN</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - RESTORE</source>
        <translation>Tarnwick Vellorin v3.5 - WIEDERHERSTELLEN</translation>
    </message>
    <message>
        <source>&amp;New folder ..</source>
        <translation>&amp;Neuer Ordner ..</translation>
    </message>
    <message>
        <source>What to back up:</source>
        <translation>Was gesichert wird:</translation>
    </message>
    <message>
        <source>What to restore:</source>
        <translation>Was wiederhergestellt wird:</translation>
    </message>
    <message>
        <source>Where do you want to save your</source>
        <translation>Wohin soll Ihre</translation>
    </message>
    <message>
        <source>Where is your ICQ back up saved?</source>
        <translation>Wo ist Ihre ICQ-Sicherung gespeichert?</translation>
    </message>
    <message>
        <source>ICQ back up? Etc. C:\Back up:</source>
        <translation>ICQ-Sicherung? Z. B. C:\Back up:</translation>
    </message>
    <message>
        <source>Etc. C:\Back up\Vellorin:</source>
        <translation>Z. B. C:\Back up\Vellorin:</translation>
    </message>
    <message>
        <source>OOPS! Floppy disk not found!</source>
        <translation>HOPPLA! Keine Diskette gefunden!</translation>
    </message>
    <message>
        <source>Sorry - unable to locate your ICQ back up folder.<byte value="xd"/>You have to do this manually.</source>
        <translation>Leider wurde Ihr Ordner mit der ICQ-Sicherung nicht gefunden.<byte value="xd"/>Sie müssen ihn selbst angeben.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find ICQ back up</source>
        <translation>ICQ-Sicherung nicht gefunden</translation>
    </message>
    <message>
        <source>Your last ICQ back up was saved on a floppy disk.<byte value="xd"/>Please insert the floppy disk with your ICQ back up.</source>
        <translation>Ihre letzte ICQ-Sicherung wurde auf einer Diskette gespeichert.<byte value="xd"/>Bitte legen Sie die Diskette mit Ihrer ICQ-Sicherung ein.</translation>
    </message>
    <message>
        <source>ICQ back up successfully found</source>
        <translation>ICQ-Sicherung erfolgreich gefunden</translation>
    </message>
    <message>
        <source>Please insert an empty floppy disk.</source>
        <translation>Bitte legen Sie eine leere Diskette ein.</translation>
    </message>
    <message>
        <source>ICQ successfully found</source>
        <translation>ICQ erfolgreich gefunden</translation>
    </message>
    <message>
        <source>ICQ is not installed on a floppy disk!</source>
        <translation>ICQ ist nicht auf einer Diskette installiert!</translation>
    </message>
    <message>
        <source>WRONG!</source>
        <translation>FALSCH!</translation>
    </message>
    <message>
        <source>Tarnwick Vellorin</source>
        <translation>Tarnwick Vellorin</translation>
    </message>
    <message>
        <source>Vellorin options:</source>
        <translation>Vellorin-Optionen:</translation>
    </message>
    <message>
        <source>Select what you want to do:</source>
        <translation>Wählen Sie, was Sie tun möchten:</translation>
    </message>
    <message>
        <source>I want to BACK UP my ICQ Contact List(s)</source>
        <translation>ICQ-Kontaktliste(n) SICHERN</translation>
    </message>
    <message>
        <source>I want to RESTORE my ICQ Contact List(s)</source>
        <translation>ICQ-Kontaktliste(n) WIEDERHERSTELLEN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>ICQ path:</source>
        <translation>ICQ-Pfad:</translation>
    </message>
    <message>
        <source>Where is your ICQ installed?</source>
        <translation>Wo ist Ihr ICQ installiert?</translation>
    </message>
    <message>
        <source>Etc. C:\Program Files\Icq:</source>
        <translation>Z. B. C:\Program Files\Icq:</translation>
    </message>
    <message>
        <source>ICQ drive</source>
        <translation>ICQ-Laufwerk</translation>
    </message>
    <message>
        <source>ICQ folder</source>
        <translation>ICQ-Ordner</translation>
    </message>
    <message>
        <source>ICQ folder path</source>
        <translation>Pfad des ICQ-Ordners</translation>
    </message>
    <message>
        <source>ICQ folder status</source>
        <translation>Status des ICQ-Ordners</translation>
    </message>
    <message>
        <source>ICQ back up path:</source>
        <translation>Pfad der ICQ-Sicherung:</translation>
    </message>
    <message>
        <source>Back up drive</source>
        <translation>Laufwerk der Sicherung</translation>
    </message>
    <message>
        <source>Back up folder</source>
        <translation>Ordner der Sicherung</translation>
    </message>
    <message>
        <source>Back up folder path</source>
        <translation>Pfad des Ordners der Sicherung</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Back up folder status</source>
        <translation>Status des Ordners der Sicherung</translation>
    </message>
    <message>
        <source>Contact List(s)</source>
        <translation>Kontaktliste(n)</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>UIN(s)</source>
        <translation>UIN(s)</translation>
    </message>
    <message>
        <source>All above</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>I am using:</source>
        <translation>Ich benutze:</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>ICQ &amp;back up ..</source>
        <translation>ICQ &amp;sichern ..</translation>
    </message>
    <message>
        <source>ICQ &amp;restore ..</source>
        <translation>ICQ &amp;wiederherstellen ..</translation>
    </message>
    <message>
        <source>&amp;Exit     Alt+F4</source>
        <translation>&amp;Beenden     Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to back &amp;up ICQ ..</source>
        <translation>Anleitung: ICQ &amp;sichern ..</translation>
    </message>
    <message>
        <source>How to r&amp;estore ICQ ..</source>
        <translation>Anleitung: ICQ &amp;wiederherstellen ..</translation>
    </message>
    <message>
        <source>FAQ / Message Board ..</source>
        <translation>FAQ / Forum ..</translation>
    </message>
    <message>
        <source>&amp;You can help me ..</source>
        <translation>Sie &amp;können mir helfen ..</translation>
    </message>
    <message>
        <source>Tarnwick Software on the &amp;Internet</source>
        <translation>Tarnwick Software im &amp;Internet</translation>
    </message>
    <message>
        <source>Tarnwick Software &amp;Homepage</source>
        <translation>Tarnwick Software &amp;Homepage</translation>
    </message>
    <message>
        <source>Send E-&amp;mail to Tarnwick Software</source>
        <translation>&amp;E-Mail an Tarnwick Software senden</translation>
    </message>
    <message>
        <source>&amp;Sign the Tarnwick Software Guestbook</source>
        <translation>Ins Tarnwick Software &amp;Gästebuch eintragen</translation>
    </message>
    <message>
        <source>&amp;About Tarnwick Vellorin ..</source>
        <translation>Ü&amp;ber Tarnwick Vellorin ..</translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmWelcome</name>
    <message>
        <source>Tarnwick Vellorin will now try to locate your ICQ folder.</source>
        <translation>Tarnwick Vellorin sucht jetzt Ihren ICQ-Ordner.</translation>
    </message>
    <message>
        <source>If this fails you have to specify the location manually.</source>
        <translation>Gelingt das nicht, müssen Sie den Ort selbst angeben.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hi %1.</source>
        <translation>Hallo %1.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ClosingReport</name>
    <message numerus="yes">
        <source>%n file(s) were not copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n file was not copied:<byte value="xd"/></numerusform>
            <numerusform>%n files were not copied:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed while they were copied, each time they were copied, and were not copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n file changed while it was copied, each time it was copied, and was not copied:<byte value="xd"/></numerusform>
            <numerusform>%n files changed while they were copied, each time they were copied, and were not copied:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so nothing in them was copied:<byte value="xd"/></source>
        <translation>
            <numerusform>%n folder could not be read, so nothing in it was copied:<byte value="xd"/></numerusform>
            <numerusform>%n folders could not be read, so nothing in them was copied:<byte value="xd"/></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be created, so nothing was copied into them:<byte value="xd"/></source>
        <translation>
            <numerusform>%n folder could not be created, so nothing was copied into it:<byte value="xd"/></numerusform>
            <numerusform>%n folders could not be created, so nothing was copied into them:<byte value="xd"/></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n bytes</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s), </source>
        <translation>
            <numerusform>%1 of %n files, </numerusform>
            <numerusform>%1 of %n files, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), </source>
        <translation>
            <numerusform>%n file, </numerusform>
            <numerusform>%n files, </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vellorin::ui::OperationProgressBar</name>
    <message numerus="yes">
        <source>%1 of %n file(s), %2 of %3</source>
        <translation>
            <numerusform>%1 of %n files, %2 of %3</numerusform>
            <numerusform>%1 of %n files, %2 of %3</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Kestrova</name>
    <message>
        <source>Registration</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter your e-mail</source>
        <translation>Introduzca su correo electrónico</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Introduzca su nombre</translation>
    </message>
    <message>
        <source>Enter your email</source>
        <translation>Introduzca su email</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Repita la contraseña</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Show or hide the password</source>
        <translation>Mostrar u ocultar la contraseña</translation>
    </message>
    <message>
        <source>Enter the correct password ...</source>
        <translation>Introduzca la contraseña correcta ...</translation>
    </message>
    <message>
        <source>The username or password entered is incorrect.</source>
        <translation>El nombre de usuario o la contraseña ingresados son incorrectos.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Enter the correct E-mail.</source>
        <translation>Introduzca un correo electrónico correcto.</translation>
    </message>
    <message>
        <source>Do you really want to get a new password?</source>
        <translation>¿Realmente desea obtener una nueva contraseña?</translation>
    </message>
    <message>
        <source>Signed out after %1 minutes without activity.</source>
        <translation>Sesión cerrada tras %1 minutos sin actividad.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Please wait</source>
        <translation>Por favor, espere</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close message</source>
        <translation>Cerrar mensaje</translation>
    </message>
    <message>
        <source>Fund in | Withdrawal</source>
        <translation>Depósito | Retiro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Public contract (offer)</source>
        <translation>Contrato público (oferta)</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Write an e-mail to the support service</source>
        <translation>Escribir un correo al servicio de soporte</translation>
    </message>
    <message>
        <source>Call to the support service</source>
        <translation>Llamar al servicio de soporte</translation>
    </message>
    <message>
        <source>Video instruction</source>
        <translation>Videotutorial</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>Light theme</source>
        <translation>Tema claro</translation>
    </message>
    <message>
        <source>Top control panel</source>
        <translation>Panel de control superior</translation>
    </message>
    <message>
        <source>Bottom control panel</source>
        <translation>Panel de control inferior</translation>
    </message>
    <message>
        <source>The menu on the left</source>
        <translation>El menú de la izquierda</translation>
    </message>
    <message>
        <source>The menu on the right</source>
        <translation>El menú de la derecha</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Control panel position</source>
        <translation>Posición del panel de control</translation>
    </message>
    <message>
        <source>Menu side</source>
        <translation>Lado del menú</translation>
    </message>
    <message>
        <source>Update is available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation>Cerrar menú</translation>
    </message>
    <message>
        <source>Do you really want to exit the application?</source>
        <translation>¿Realmente desea salir de la aplicación?</translation>
    </message>
    <message>
        <source>The call will be charged according to the rates for your operator’s outgoing calls.</source>
        <translation>La llamada se cobrará según las tarifas de su operador para llamadas salientes.</translation>
    </message>
    <message>
        <source>Enter username</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>IBAN account holder name (optional)</source>
        <translation>Nombre del titular de la cuenta IBAN (opcional)</translation>
    </message>
    <message>
        <source>IBAN bank account number (optional)</source>
        <translation>Número de cuenta bancaria IBAN (opcional)</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Repita la nueva contraseña</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>IBAN Owner Name</source>
        <translation>Nombre del titular del IBAN</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Do you really want to delete an account?</source>
        <translation>¿Realmente desea eliminar la cuenta?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Mostrar código QR</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Address type</source>
        <translation>Tipo de dirección</translation>
    </message>
    <message>
        <source>KESTROVA wallets</source>
        <translation>Billeteras KESTROVA</translation>
    </message>
    <message>
        <source>Wallet addresses</source>
        <translation>Direcciones de la billetera</translation>
    </message>
    <message>
        <source>Wallet list</source>
        <translation>Lista de billeteras</translation>
    </message>
    <message>
        <source>Wallet transactions</source>
        <translation>Transacciones de la billetera</translation>
    </message>
    <message>
        <source>Available : </source>
        <translation>Disponible : </translation>
    </message>
    <message>
        <source>Find with label</source>
        <translation>Buscar por etiqueta</translation>
    </message>
    <message>
        <source>There are no transactions in this period.</source>
        <translation>No hay transacciones en este período.</translation>
    </message>
    <message>
        <source>You have no one wallet. Use the "Create Wallet (+)" button to create a wallet.</source>
        <translation>No tiene ninguna billetera. Use el botón "Crear billetera (+)" para crear una billetera.</translation>
    </message>
    <message>
        <source>You don`t have any address in your wallet. Use the "Create Address" button to create an address.</source>
        <translation>Su billetera no tiene ninguna dirección. Use el botón "Crear dirección" para crear una dirección.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the wallet</source>
        <translation>¿Está seguro de que desea eliminar la billetera?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the address</source>
        <translation>¿Está seguro de que desea eliminar la dirección?</translation>
    </message>
    <message>
        <source>Payment ID: </source>
        <translation>ID de pago: </translation>
    </message>
    <message>
        <source>Bank fee </source>
        <translation>Comisión bancaria </translation>
    </message>
    <message>
        <source>Create new address</source>
        <translation>Crear nueva dirección</translation>
    </message>
    <message>
        <source>Enter address label (optional)</source>
        <translation>Introduzca la etiqueta de la dirección (opcional)</translation>
    </message>
    <message>
        <source>label, optional, default="". The label name for the address to be linked to. It can also be set to the empty string “” to represent the default label. The label does not need to exist, it will be created if there is no label by the given name.</source>
        <translation>label, opcional, predeterminado="". El nombre de la etiqueta a la que se vinculará la dirección. También puede ser la cadena vacía “” para representar la etiqueta predeterminada. La etiqueta no necesita existir; se creará si no hay ninguna etiqueta con ese nombre.</translation>
    </message>
    <message>
        <source>Create new wallet</source>
        <translation>Crear nueva billetera</translation>
    </message>
    <message>
        <source>Wallet name (required)</source>
        <translation>Nombre de la billetera (obligatorio)</translation>
    </message>
    <message>
        <source>Wallet passphrase (optional)</source>
        <translation>Frase de contraseña de la billetera (opcional)</translation>
    </message>
    <message>
        <source>Enter wallet name here...</source>
        <translation>Introduzca aquí el nombre de la billetera...</translation>
    </message>
    <message>
        <source>Enter wallet passphrase</source>
        <translation>Introduzca la frase de contraseña de la billetera</translation>
    </message>
    <message>
        <source>Change wallet passphrase</source>
        <translation>Cambiar la frase de contraseña de la billetera</translation>
    </message>
    <message>
        <source>Enter the current passphrase in this field.</source>
        <translation>Introduzca la frase de contraseña actual en este campo.</translation>
    </message>
    <message>
        <source>Encrypt the wallet with new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Cifre la billetera con una nueva frase de contraseña. Si olvida su frase de contraseña, perderá el acceso a su billetera.</translation>
    </message>
    <message>
        <source>Enter old passphrase here</source>
        <translation>Introduzca aquí la frase de contraseña anterior</translation>
    </message>
    <message>
        <source>Enter new passphrase in this field</source>
        <translation>Introduzca la nueva frase de contraseña en este campo</translation>
    </message>
    <message>
        <source>Edit wallet name</source>
        <translation>Editar el nombre de la billetera</translation>
    </message>
    <message>
        <source>Enter the new name of wallet in this field (required)</source>
        <translation>Introduzca el nuevo nombre de la billetera en este campo (obligatorio)</translation>
    </message>
    <message>
        <source>Enter new wallet name here</source>
        <translation>Introduzca aquí el nuevo nombre de la billetera</translation>
    </message>
    <message>
        <source>Encrypt wallet</source>
        <translation>Cifrar billetera</translation>
    </message>
    <message>
        <source>Encrypt the wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Cifre la billetera con esta frase de contraseña. Si olvida su frase de contraseña, perderá el acceso a su billetera.</translation>
    </message>
    <message>
        <source>Enter passphrase here</source>
        <translation>Introduzca aquí la frase de contraseña</translation>
    </message>
    <message>
        <source>Transactions date range</source>
        <translation>Rango de fechas de las transacciones</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Send KVT</source>
        <translation>Enviar KVT</translation>
    </message>
    <message>
        <source>The kestrova address to send to. (required)</source>
        <translation>La dirección kestrova de destino. (obligatorio)</translation>
    </message>
    <message>
        <source>Available :</source>
        <translation>Disponible :</translation>
    </message>
    <message>
        <source>Amount [KVT]</source>
        <translation>Importe [KVT]</translation>
    </message>
    <message>
        <source>Fee [KVT]</source>
        <translation>Comisión [KVT]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to send. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Importe. El importe en KVT a enviar. La comisión se calcula según el valor actual de la red kestrova.</translation>
    </message>
    <message>
        <source>Enter wallet passphrase.</source>
        <translation>Introduzca la frase de contraseña de la billetera.</translation>
    </message>
    <message>
        <source>Enter comment to this transaction.</source>
        <translation>Introduzca un comentario para esta transacción.</translation>
    </message>
    <message>
        <source>Comission paid by sender.</source>
        <translation>Comisión pagada por el remitente.</translation>
    </message>
    <message>
        <source>Checked - commission paid by the sender. Unchecked - commission paid by the recipient</source>
        <translation>Marcado: la comisión la paga el remitente. Sin marcar: la comisión la paga el destinatario</translation>
    </message>
    <message>
        <source>Details of the planned transaction</source>
        <translation>Detalles de la transacción prevista</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution.</source>
        <translation>He comprobado el cálculo de la transacción y acepto su ejecución.</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with its execution</source>
        <translation>He comprobado el cálculo de la transacción y acepto su ejecución</translation>
    </message>
    <message>
        <source>I have checked the calculation of the transaction and agree with it.</source>
        <translation>He comprobado el cálculo de la transacción y estoy de acuerdo con él.</translation>
    </message>
    <message>
        <source>Kestrova address</source>
        <translation>Dirección Kestrova</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Exchange KVT to BTC</source>
        <translation>Cambiar KVT a BTC</translation>
    </message>
    <message>
        <source>The bitcoin address to exchange. (required)</source>
        <translation>La dirección bitcoin para el cambio. (obligatorio)</translation>
    </message>
    <message>
        <source>KVT available :</source>
        <translation>KVT disponibles :</translation>
    </message>
    <message>
        <source>BTC available for purchase :</source>
        <translation>BTC disponibles para la compra :</translation>
    </message>
    <message>
        <source>Fee [BTC]</source>
        <translation>Comisión [BTC]</translation>
    </message>
    <message>
        <source>Amount. The amount in KVT to exchange. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>Importe. El importe en KVT a cambiar. La comisión se calcula según el valor actual de la red kestrova.</translation>
    </message>
    <message>
        <source>Fee BTC</source>
        <translation>Comisión BTC</translation>
    </message>
    <message>
        <source>Fee KVT</source>
        <translation>Comisión KVT</translation>
    </message>
    <message>
        <source>Exchange KVT for PKOIN</source>
        <translation>Cambiar KVT por PKOIN</translation>
    </message>
    <message>
        <source>Address. Pocketcoin address for exchange. (required)</source>
        <translation>Dirección. Dirección Pocketcoin para el cambio. (obligatorio)</translation>
    </message>
    <message>
        <source>KVT available:</source>
        <translation>KVT disponibles:</translation>
    </message>
    <message>
        <source>PKOIN available for purchase:</source>
        <translation>PKOIN disponibles para la compra:</translation>
    </message>
    <message>
        <source>Fee [PKOIN]</source>
        <translation>Comisión [PKOIN]</translation>
    </message>
    <message>
        <source>Amount in KVT to exchange.</source>
        <translation>Importe en KVT a cambiar.</translation>
    </message>
    <message>
        <source>Enter your wallet passphrase.</source>
        <translation>Introduzca la frase de contraseña de su billetera.</translation>
    </message>
    <message>
        <source>Enter a comment for this transaction.</source>
        <translation>Escriba un comentario para esta transacción.</translation>
    </message>
    <message>
        <source>QR code of address</source>
        <translation>Código QR de la dirección</translation>
    </message>
    <message>
        <source>Scan QR code</source>
        <translation>Escanear código QR</translation>
    </message>
    <message>
        <source>Scan Status</source>
        <translation>Estado del escaneo</translation>
    </message>
    <message>
        <source>This payment link needs %1, which this wallet does not support.</source>
        <translation>Este enlace de pago requiere %1, que esta billetera no admite.</translation>
    </message>
    <message>
        <source>The amount of this payment link is not a number: %1</source>
        <translation>El importe de este enlace de pago no es un número: %1</translation>
    </message>
    <message>
        <source>This bank transfer code has fewer than seven lines, so it holds no IBAN to fill in.</source>
        <translation>Este código de transferencia bancaria tiene menos de siete líneas, por lo que no contiene ningún IBAN que rellenar.</translation>
    </message>
    <message>
        <source>No code was found in this image.</source>
        <translation>No se encontró ningún código en esta imagen.</translation>
    </message>
    <message>
        <source>This image cannot be read.</source>
        <translation>No se puede leer esta imagen.</translation>
    </message>
    <message>
        <source>No camera was found. Open an image file with the code instead.</source>
        <translation>No se encontró ninguna cámara. Abra en su lugar un archivo de imagen con el código.</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>Abrir archivo de imagen</translation>
    </message>
    <message>
        <source>This is not a payment or address link: %1</source>
        <translation>Esto no es un enlace de pago ni de dirección: %1</translation>
    </message>
    <message>
        <source>The links handed over are too long.</source>
        <translation>Los enlaces recibidos son demasiado largos.</translation>
    </message>
    <message>
        <source>What was handed over is not a list of links.</source>
        <translation>Lo recibido no es una lista de enlaces.</translation>
    </message>
    <message>
        <source>Kestrova Bank Wallet, the desktop client of Kestrova Bank.</source>
        <translation>Kestrova Bank Wallet, el cliente de escritorio de Kestrova Bank.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Payment or address links (kestrova:, bitcoin:, pocketcoin:) to fill in; a client already running takes them.</source>
        <translation>Enlaces de pago o de dirección (kestrova:, bitcoin:, pocketcoin:) para rellenar; un cliente ya en ejecución los recibe.</translation>
    </message>
    <message>
        <source>Try "%1 --help" for the options.</source>
        <translation>Las opciones se muestran con «%1 --help».</translation>
    </message>
    <message>
        <source>The links are too long to hand over.</source>
        <translation>Los enlaces son demasiado largos para entregarlos.</translation>
    </message>
    <message>
        <source>The running client did not take the links.</source>
        <translation>El cliente en ejecución no aceptó los enlaces.</translation>
    </message>
    <message>
        <source>BITCOIN wallets</source>
        <translation>Billeteras BITCOIN</translation>
    </message>
    <message>
        <source>Wallet UTXO</source>
        <translation>UTXO de la billetera</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>BTC available : </source>
        <translation>BTC disponibles : </translation>
    </message>
    <message>
        <source>BTC pending : </source>
        <translation>BTC pendientes : </translation>
    </message>
    <message>
        <source>BTC total : </source>
        <translation>BTC total : </translation>
    </message>
    <message>
        <source>Address type. The best choice is "bech32" or "p2sh-segwit". The worst choice is "legacy", it designed for old bitcoin wallets.</source>
        <translation>Tipo de dirección. La mejor opción es "bech32" o "p2sh-segwit". La peor opción es "legacy", está pensado para billeteras bitcoin antiguas.</translation>
    </message>
    <message>
        <source>Exchange BTC to KVT</source>
        <translation>Cambiar BTC a KVT</translation>
    </message>
    <message>
        <source>Address. The Kestrova address to exchange. (required)</source>
        <translation>Dirección. La dirección Kestrova para el cambio. (obligatorio)</translation>
    </message>
    <message>
        <source>BTC available :</source>
        <translation>BTC disponibles :</translation>
    </message>
    <message>
        <source>Send BTC</source>
        <translation>Enviar BTC</translation>
    </message>
    <message>
        <source>The Bitcoin address to send to. (required)</source>
        <translation>La dirección Bitcoin de destino. (obligatorio)</translation>
    </message>
    <message>
        <source>Amount [BTC]</source>
        <translation>Importe [BTC]</translation>
    </message>
    <message>
        <source>The amount in BTC to send. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>El importe en BTC a enviar. La comisión se calcula según el valor actual de la red bitcoin.</translation>
    </message>
    <message>
        <source>Subtract fee from amount</source>
        <translation>Restar la comisión del importe</translation>
    </message>
    <message>
        <source>The fee will be deducted from the amount being sent. The recipient will receive less bitcoins than you enter in the amount field.</source>
        <translation>La comisión se descontará del importe enviado. El destinatario recibirá menos bitcoins de los que introduzca en el campo del importe.</translation>
    </message>
    <message>
        <source>Bitcoin address</source>
        <translation>Dirección Bitcoin</translation>
    </message>
    <message>
        <source>POCKETCOIN wallets</source>
        <translation>Billeteras POCKETCOIN</translation>
    </message>
    <message>
        <source>Wallet Information</source>
        <translation>Información de la billetera</translation>
    </message>
    <message>
        <source>UTXO Wallet</source>
        <translation>UTXO de la billetera</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Available PKOINs: </source>
        <translation>PKOINs disponibles: </translation>
    </message>
    <message>
        <source>Create a new address</source>
        <translation>Crear una nueva dirección</translation>
    </message>
    <message>
        <source>Create a new wallet</source>
        <translation>Crear una nueva billetera</translation>
    </message>
    <message>
        <source>Wallet password (optional)</source>
        <translation>Contraseña de la billetera (opcional)</translation>
    </message>
    <message>
        <source>Enter your current passphrase in this field.</source>
        <translation>Introduzca su frase de contraseña actual en este campo.</translation>
    </message>
    <message>
        <source>Encrypt your wallet with your new passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Cifre su billetera con su nueva frase de contraseña. Si olvida su frase de contraseña, perderá el acceso a su billetera.</translation>
    </message>
    <message>
        <source>Enter old password here</source>
        <translation>Introduzca aquí la contraseña anterior</translation>
    </message>
    <message>
        <source>Enter a new wallet name in this field (required)</source>
        <translation>Introduzca un nuevo nombre de billetera en este campo (obligatorio)</translation>
    </message>
    <message>
        <source>Enter the name of the new wallet here</source>
        <translation>Introduzca aquí el nombre de la nueva billetera</translation>
    </message>
    <message>
        <source>Encrypt Wallet</source>
        <translation>Cifrar billetera</translation>
    </message>
    <message>
        <source>Encrypt your wallet with this passphrase. If you forget your passphrase, you will lose access to your wallet.</source>
        <translation>Cifre su billetera con esta frase de contraseña. Si olvida su frase de contraseña, perderá el acceso a su billetera.</translation>
    </message>
    <message>
        <source>Exchange PKOIN for KVT</source>
        <translation>Cambiar PKOIN por KVT</translation>
    </message>
    <message>
        <source>Address. Kestrova exchange address. (required)</source>
        <translation>Dirección. Dirección Kestrova para el cambio. (obligatorio)</translation>
    </message>
    <message>
        <source>PKOIN available:</source>
        <translation>PKOIN disponibles:</translation>
    </message>
    <message>
        <source>Amount [PKOIN]</source>
        <translation>Importe [PKOIN]</translation>
    </message>
    <message>
        <source>Amount. Amount in PKOIN to be exchanged. The commission is calculated based on the current value of the pocketnet network.</source>
        <translation>Importe. Importe en PKOIN a cambiar. La comisión se calcula según el valor actual de la red pocketnet.</translation>
    </message>
    <message>
        <source>PKOIN fee</source>
        <translation>Comisión PKOIN</translation>
    </message>
    <message>
        <source>KVT fee</source>
        <translation>Comisión KVT</translation>
    </message>
    <message>
        <source>Send PKOIN</source>
        <translation>Enviar PKOIN</translation>
    </message>
    <message>
        <source>Pocketcoin address to send. (required)</source>
        <translation>Dirección Pocketcoin de destino. (obligatorio)</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponible:</translation>
    </message>
    <message>
        <source>Amount in PKOIN to send. The commission is calculated based on the current value of the pocketcoin network.</source>
        <translation>Importe en PKOIN a enviar. La comisión se calcula según el valor actual de la red pocketcoin.</translation>
    </message>
    <message>
        <source>Deduct commission from amount</source>
        <translation>Descontar la comisión del importe</translation>
    </message>
    <message>
        <source>Commission will be deducted from the amount sent. The recipient will receive less pocketcoin than you enter in the amount field.</source>
        <translation>La comisión se descontará del importe enviado. El destinatario recibirá menos pocketcoin de lo que introduzca en el campo del importe.</translation>
    </message>
    <message>
        <source>Pocketcoin address</source>
        <translation>Dirección Pocketcoin</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source> Dump WIF key, dump wallet</source>
        <translation> Exportar clave WIF, volcar billetera</translation>
    </message>
    <message>
        <source>Dump WIF and make seed phrase</source>
        <translation>Exportar WIF y crear la frase semilla</translation>
    </message>
    <message>
        <source>Dump wallet to file wallet.dat</source>
        <translation>Volcar la billetera al archivo wallet.dat</translation>
    </message>
    <message>
        <source>Be very careful. Incorrect actions in this window can lead to the loss of your coins. Do not take any action unless you are sure of it.</source>
        <translation>Tenga mucho cuidado. Las acciones incorrectas en esta ventana pueden provocar la pérdida de sus monedas. No realice ninguna acción si no está seguro de ella.</translation>
    </message>
    <message>
        <source>Seed phrase</source>
        <translation>Frase semilla</translation>
    </message>
    <message>
        <source>WIF key</source>
        <translation>Clave WIF</translation>
    </message>
    <message>
        <source>Seed phrase -&gt; WIF key</source>
        <translation>Frase semilla -&gt; clave WIF</translation>
    </message>
    <message>
        <source>Restore address from WIF key</source>
        <translation>Restaurar dirección desde clave WIF</translation>
    </message>
    <message>
        <source>Private key is not correct</source>
        <translation>La clave privada no es correcta</translation>
    </message>
    <message>
        <source>Address successfully imported! Please wait for the wallet to be rescanned.</source>
        <translation>¡Dirección importada correctamente! Espere a que se vuelva a escanear la billetera.</translation>
    </message>
    <message>
        <source>Wait for the address to be imported.</source>
        <translation>Espere a que se importe la dirección.</translation>
    </message>
    <message>
        <source>Technical work in progress, blockchain rescan. Wait a bit and try again. Sorry for the inconvenience.</source>
        <translation>Trabajos técnicos en curso: nuevo escaneo de la cadena de bloques. Espere un poco y vuelva a intentarlo. Disculpe las molestias.</translation>
    </message>
    <message>
        <source>Are you sure about the operation? There is a risk of lost coins. The operation will take a long time. If you do not see your coins within 24 hours, please contact support.</source>
        <translation>¿Está seguro de la operación? Existe el riesgo de perder monedas. La operación tardará mucho tiempo. Si no ve sus monedas en 24 horas, póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <source>Wallet dump was copied to clipboard and saved </source>
        <translation>El volcado de la billetera se copió al portapapeles y se guardó </translation>
    </message>
    <message>
        <source>Fund in / Withdrawal</source>
        <translation>Depósito / Retiro</translation>
    </message>
    <message>
        <source>Banking transaction history</source>
        <translation>Historial de transacciones bancarias</translation>
    </message>
    <message>
        <source>Buy BITCOIN</source>
        <translation>Comprar BITCOIN</translation>
    </message>
    <message>
        <source>The address to buy Bitcoin. (required)</source>
        <translation>La dirección para comprar Bitcoin. (obligatorio)</translation>
    </message>
    <message>
        <source>Buy KESTROVA</source>
        <translation>Comprar KESTROVA</translation>
    </message>
    <message>
        <source>The address to buy Kestrova. (required)</source>
        <translation>La dirección para comprar Kestrova. (obligatorio)</translation>
    </message>
    <message>
        <source>The amount in KVT to buy. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>El importe en KVT a comprar. La comisión se calcula según el valor actual de la red kestrova.</translation>
    </message>
    <message>
        <source>Withdrawal KVT to IBAN</source>
        <translation>Retiro de KVT a IBAN</translation>
    </message>
    <message>
        <source>Insert IBAN Your bank account in this field. (required)</source>
        <translation>Introduzca en este campo el IBAN de su cuenta bancaria. (obligatorio)</translation>
    </message>
    <message>
        <source>Amount [USD]</source>
        <translation>Importe [USD]</translation>
    </message>
    <message>
        <source>0 KVT</source>
        <translation>0 KVT</translation>
    </message>
    <message>
        <source>The amount in KVT or USD to withdrawal. The fee is calculated based on the current value of the kestrova network.</source>
        <translation>El importe en KVT o USD a retirar. La comisión se calcula según el valor actual de la red kestrova.</translation>
    </message>
    <message>
        <source>KVT</source>
        <translation>KVT</translation>
    </message>
    <message>
        <source>USD</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>Account holder's name: first name and last name</source>
        <translation>Nombre del titular de la cuenta: nombre y apellido</translation>
    </message>
    <message>
        <source>Amount total</source>
        <translation>Importe total</translation>
    </message>
    <message>
        <source>Amount total + 2.75%</source>
        <translation>Importe total + 2,75%</translation>
    </message>
    <message>
        <source>Transferred to recipient</source>
        <translation>Transferido al destinatario</translation>
    </message>
    <message>
        <source>Bitcoin net fee</source>
        <translation>Comisión de la red Bitcoin</translation>
    </message>
    <message>
        <source>Pocketcoin net fee</source>
        <translation>Comisión de la red Pocketcoin</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.50 KVT)</source>
        <translation>Comisión bancaria 1% (mín. 0,50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 2.75% (min 0.50 KVT)</source>
        <translation>Comisión bancaria 2,75% (mín. 0,50 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 6% (min 0.5 KVT)</source>
        <translation>Comisión bancaria 6% (mín. 0,5 KVT)</translation>
    </message>
    <message>
        <source>Bank fee 1% (min 0.0001 BTC)</source>
        <translation>Comisión bancaria 1% (mín. 0,0001 BTC)</translation>
    </message>
    <message>
        <source>Bank fee 2.3% (min. 0.03 PKOIN)</source>
        <translation>Comisión bancaria 2,3% (mín. 0,03 PKOIN)</translation>
    </message>
    <message>
        <source>Transferred from KESTROVA</source>
        <translation>Transferido desde KESTROVA</translation>
    </message>
    <message>
        <source>Transferred to BITCOIN</source>
        <translation>Transferido a BITCOIN</translation>
    </message>
    <message>
        <source>Received on BITCOIN</source>
        <translation>Recibido en BITCOIN</translation>
    </message>
    <message>
        <source>Transferred to Pocketcoin</source>
        <translation>Transferido a Pocketcoin</translation>
    </message>
    <message>
        <source>Received on Pocketcoin</source>
        <translation>Recibido en Pocketcoin</translation>
    </message>
    <message>
        <source>Transferred from BITCOIN</source>
        <translation>Transferido desde BITCOIN</translation>
    </message>
    <message>
        <source>Transferred to KESTROVA</source>
        <translation>Transferido a KESTROVA</translation>
    </message>
    <message>
        <source>Received on KESTROVA</source>
        <translation>Recibido en KESTROVA</translation>
    </message>
    <message>
        <source>Transferred from POCKETCOIN</source>
        <translation>Transferido desde POCKETCOIN</translation>
    </message>
    <message>
        <source>Received by KESTROVA</source>
        <translation>Recibido por KESTROVA</translation>
    </message>
    <message>
        <source>Enter passphrase, please</source>
        <translation>Introduzca la frase de contraseña, por favor</translation>
    </message>
    <message>
        <source>Insufficient funds or insufficient exchange amount.</source>
        <translation>Fondos insuficientes o importe de cambio insuficiente.</translation>
    </message>
    <message>
        <source>Enter required data into the fields...</source>
        <translation>Introduzca los datos necesarios en los campos...</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>¡Con éxito!</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Introduzca el importe como un número.</translation>
    </message>
    <message>
        <source>Your coins reached the exchange account, but the KVT could not be delivered. Support can see the transfer.</source>
        <translation>Sus monedas llegaron a la cuenta de cambio, pero no se pudieron entregar los KVT. El servicio de soporte puede ver la transferencia.</translation>
    </message>
    <message>
        <source>The exchange failed and your KVT could not be returned automatically. Support can see the transfer.</source>
        <translation>El cambio ha fallado y sus KVT no se han podido devolver automáticamente. El servicio de soporte puede ver la transferencia.</translation>
    </message>
    <message>
        <source>Your KVT reached the exchange account, but the bank transfer got no answer. Support can see the transfer.</source>
        <translation>Sus KVT llegaron a la cuenta de cambio, pero la transferencia bancaria no obtuvo respuesta. El servicio de soporte puede ver la transferencia.</translation>
    </message>
    <message>
        <source>Total PKOIN: </source>
        <translation>PKOIN total: </translation>
    </message>
    <message>
        <source>PKOIN pending: </source>
        <translation>PKOIN pendiente: </translation>
    </message>
    <message>
        <source>You have a new transaction: </source>
        <translation>Tiene una nueva transacción: </translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>Guardar el historial como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history was saved to %1</source>
        <translation>El historial se guardó en %1</translation>
    </message>
    <message>
        <source>The history could not be saved to %1</source>
        <translation>No se pudo guardar el historial en %1</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bank fee</source>
        <translation>Comisión bancaria</translation>
    </message>
    <message>
        <source>Resulting amount</source>
        <translation>Importe resultante</translation>
    </message>
    <message>
        <source>Payment ID</source>
        <translation>ID de pago</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transacción</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmaciones</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Sender card</source>
        <translation>Tarjeta del remitente</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Receiving card</source>
        <translation>Tarjeta de destino</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>A phrase has 24 words; this one has %1.</source>
        <translation>Una frase tiene 24 palabras; esta tiene %1.</translation>
    </message>
    <message>
        <source>The word "%1" is not in the BIP39 English word list.</source>
        <translation>La palabra "%1" no está en la lista de palabras inglesa de BIP39.</translation>
    </message>
    <message>
        <source>The phrase checksum does not match: a word is wrong or out of place.</source>
        <translation>La suma de comprobación de la frase no coincide: una palabra es incorrecta o está fuera de lugar.</translation>
    </message>
    <message>
        <source>Delete wallet</source>
        <translation>Eliminar billetera</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>Delete address</source>
        <translation>Eliminar dirección</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>This wallet has no unspent outputs.</source>
        <translation>Esta billetera no tiene salidas sin gastar.</translation>
    </message>
    <message>
        <source>You already sent this amount to this address on %1. Send it again?</source>
        <translation>Ya envió este importe a esta dirección el %1. ¿Enviarlo de nuevo?</translation>
    </message>
    <message>
        <source>Paste image</source>
        <translation>Pegar imagen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.webp)</translation>
    </message>
    <message>
        <source>Drop an image with a code here.</source>
        <translation>Arrastre aquí una imagen con un código.</translation>
    </message>
    <message>
        <source>, and %1 more</source>
        <translation>, y %1 más</translation>
    </message>
    <message>
        <source>The site cannot be reached</source>
        <translation>No se puede acceder al sitio</translation>
    </message>
    <message>
        <source>Check the connection to the internet, then try again.</source>
        <translation>Compruebe la conexión a internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Kestrova Bank cannot be reached. Check your connection and try again.</source>
        <translation>No se puede conectar con Kestrova Bank. Compruebe su conexión e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Your payment arrived, but the bank's answer on sending you %1 %2 did not arrive. Check your %3 wallet's history.</source>
        <translation>Su pago llegó, pero la respuesta del banco sobre el envío de %1 %2 no llegó. Compruebe el historial de su monedero %3.</translation>
    </message>
    <message>
        <source>You already exchanged this amount on %1. Exchange it again?</source>
        <translation>Ya cambió este importe el %1. ¿Cambiarlo de nuevo?</translation>
    </message>
    <message>
        <source>You already withdrew this amount on %1. Withdraw it again?</source>
        <translation>Ya retiró este importe el %1. ¿Retirarlo de nuevo?</translation>
    </message>
    <message>
        <source>Amount. The amount in BTC to exchange. The fee is calculated based on the current value of the bitcoin network.</source>
        <translation>Importe. Importe en BTC a cambiar. La comisión se calcula según el valor actual de la red bitcoin.</translation>
    </message>
    <message>
        <source>Open this link in your web browser? It leaves the bank's site: %1</source>
        <translation>¿Abrir este enlace en su navegador web? Sale del sitio del banco: %1</translation>
    </message>
    <message>
        <source>A scheduled payment is waiting: %1</source>
        <translation>Hay un pago programado en espera: %1</translation>
    </message>
    <message>
        <source>Waiting for the network fee...</source>
        <translation>Esperando la comisión de la red...</translation>
    </message>
    <message>
        <source>The bank's answer to your transfer of %1 %2, fees included, did not arrive, so it may or may not have been made; it was to bring %3 %4. Check your %5 wallet's history before you try again.</source>
        <translation>La respuesta del banco a su transferencia de %1 %2, comisiones incluidas, no llegó, así que puede haberse realizado o no; debía aportar %3 %4. Compruebe el historial de su monedero %5 antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>%1 %2, fees included, left your wallet for the exchange, but its answer on the payout of %3 %4 did not arrive. Check your %5 wallet's history before you try again.</source>
        <translation>%1 %2, comisiones incluidas, salieron de su monedero hacia el cambio, pero su respuesta sobre el pago de %3 %4 no llegó. Compruebe el historial de su monedero %5 antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange, but the bank's answer on the withdrawal of %2 USD to your bank account did not arrive. Check your KVT wallet's history and your bank account before you try again.</source>
        <translation>%1 KVT, comisiones incluidas, salieron de su monedero hacia el cambio, pero la respuesta del banco sobre la retirada de %2 USD a su cuenta bancaria no llegó. Compruebe el historial de su monedero KVT y su cuenta bancaria antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>%1 KVT, fees included, left your wallet for the exchange and the payout of %2 %3 was refused, but the answer on returning the KVT did not arrive. Check your KVT wallet's history before you try again.</source>
        <translation>%1 KVT, comisiones incluidas, salieron de su monedero hacia el cambio y el pago de %2 %3 fue rechazado, pero la respuesta sobre la devolución de los KVT no llegó. Compruebe el historial de su monedero KVT antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>A payment is still in progress. Quit anyway?</source>
        <translation>Un pago todavía está en curso. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Not sent: %1 is no longer signed in.</source>
        <translation>No enviado: %1 ya no tiene la sesión iniciada.</translation>
    </message>
</context>
</TS>
